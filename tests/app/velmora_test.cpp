/*
 * Tests the main window and the built program around it: menu and tab layout, and the two
 * driver-type items kept in step with the stored options. They also cover the directory chooser,
 * answered through a replaceable modal answerer, and the saving of options whenever the window
 * closes. Most tests write an options file, open a window, close it, then load the file again with
 * a fresh Options to see what the next run would find. The last test starts the real executable
 * and ends it with a signal.
 */
#include "capture.h"
#include "guitest.h"
#include "modaldialog.h"
#include "nativepath.h"
#include "options.h"
#include "testfolder.h"
#include "velmora.h"

#include <QActionGroup>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSignalSpy>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <optional>

#include <csignal>

using DriverType = Options::InterfaceDriverType;

namespace {

// Finds a top-level menu by its title text and returns nullptr when no title matches.
QMenu* menu(Velmora& window, const QString& title) {
    for (QAction* entry : window.menuBar()->actions()) {
        if (entry->text() == title) {
            return entry->menu();
        }
    }
    return nullptr;
}

// menuTitle must name an existing menu, since the result of menu is used without a check.
QAction* item(Velmora& window, const QString& menuTitle, const QString& text) {
    for (QAction* entry : menu(window, menuTitle)->actions()) {
        if (entry->text() == text) {
            return entry;
        }
    }
    return nullptr;
}

// Writes the options file of the working directory as an earlier run left it.
void storeOptions(const QString& directory, std::optional<DriverType> driverType) {
    Options stored;
    stored.setRoomCorrectionRoot(QDir(directory));
    if (driverType) {
        stored.setDriverType(*driverType);
    }
    stored.saveOptions();
}

// The settings as the next run will find them.
struct Saved {
    std::optional<QString> directory;
    std::optional<DriverType> driverType;
};

// A new Options that loads the file on its own, so nothing held by a window still open can affect
// the result.
Saved savedOptions() {
    Options loaded;
    loaded.initOptions();
    return {loaded.getRoomCorrectionRootPath(), loaded.getDriverType()};
}

TEST(MainWindow, ShowsItsTitleSizeMenusAndTabsInOrder) {
    WorkingFolder folder;
    Velmora window;
    EXPECT_EQ(window.windowTitle(), "Velmora");
    EXPECT_EQ(window.size(), QSize(800, 600));
    EXPECT_FALSE(window.windowIcon().isNull());

    const std::pair<QString, QStringList> menus[] = {
        {"Options", {"ASIO", "Direct Sound", "Set DRC Application Directory"}},
        {"Help", {"Velmora Help", "About Velmora"}},
    };
    QStringList menuTitles;
    for (QAction* entry : window.menuBar()->actions()) {
        menuTitles.append(entry->text());
    }
    EXPECT_EQ(menuTitles, QStringList({"Options", "Help"}));
    for (const auto& [title, items] : menus) {
        QStringList texts;
        for (QAction* entry : menu(window, title)->actions()) {
            texts.append(entry->text());
        }
        EXPECT_EQ(texts, items) << title.toStdString();
    }
    // Both items are checkable and share one exclusive group, so checking one unchecks the other.
    QAction* asio = item(window, "Options", "ASIO");
    QAction* directSound = item(window, "Options", "Direct Sound");
    EXPECT_TRUE(asio->isCheckable() && directSound->isCheckable());
    ASSERT_NE(asio->actionGroup(), nullptr);
    EXPECT_EQ(asio->actionGroup(), directSound->actionGroup());
    EXPECT_TRUE(asio->actionGroup()->isExclusive());

    auto* tabs = window.findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i) {
        titles.append(tabs->tabText(i));
    }
    EXPECT_EQ(titles, QStringList({"Record Sweep", "Target Designer", "Generate Standard Filters",
                                   "Generate Custom Filters"}));
    EXPECT_EQ(tabs->currentIndex(), 0);
    // The tab widget's size hint matches the window size of 800 by 600.
    EXPECT_EQ(tabs->sizeHint(), QSize(800, 600));
}

TEST(MainWindow, ShowsTheStoredDriverTypeWithoutRunningAnAction) {
    const struct {
        std::optional<DriverType> stored;
        bool asioChecked;
        bool directSoundChecked;
    } cases[] = {
        {std::nullopt, false, false},
        {DriverType::ASIO, true, false},
        {DriverType::DIRECT_SOUND, false, true},
    };
    // Each case has its own folder and window, so options stored by one case cannot reach the
    // next.
    for (const auto& c : cases) {
        WorkingFolder folder;
        storeOptions(folder.path(), c.stored);
        Velmora window;
        EXPECT_EQ(item(window, "Options", "ASIO")->isChecked(), c.asioChecked);
        EXPECT_EQ(item(window, "Options", "Direct Sound")->isChecked(), c.directSoundChecked);
        // Closing saves the options, so the check that follows reads what this window left behind.
        window.close();
        // An action that ran would have stored a type where none was.
        EXPECT_EQ(savedOptions().driverType, c.stored);
    }
}

TEST(MainWindow, StoresTheChosenDriverTypeOnEveryChoice) {
    const struct {
        QStringList choices;
        DriverType stored;
    } cases[] = {
        {{"ASIO"}, DriverType::ASIO},
        {{"ASIO", "ASIO"}, DriverType::ASIO},
        {{"ASIO", "Direct Sound"}, DriverType::DIRECT_SOUND},
        {{"Direct Sound", "ASIO", "ASIO"}, DriverType::ASIO},
    };
    // Each choice is made with trigger(), as a menu click would do, and the stored type must
    // follow the last choice.
    for (const auto& c : cases) {
        WorkingFolder folder;
        Velmora window;
        for (const QString& choice : c.choices) {
            QAction* chosen = item(window, "Options", choice);
            QSignalSpy runs(chosen, &QAction::triggered);
            // The spy counts one triggered signal per choice, even when that item is already
            // checked.
            chosen->trigger();
            // Choosing the item already selected keeps it selected and runs it again.
            EXPECT_EQ(runs.count(), 1);
            EXPECT_TRUE(chosen->isChecked());
        }
        window.close();
        EXPECT_EQ(savedOptions().driverType, c.stored) << c.choices.join(",").toStdString();
    }
}

TEST(MainWindow, FillsInTheWorkingDirectoryOnlyWhenNoDirectoryIsStored) {
    const struct {
        const char* what;
        // The value "stored" does not go into the file: it asks for a real options file naming a
        // folder that does not exist.
        QByteArray optionsFile;          ///< empty: none
        std::optional<QString> expected; ///< nothing: the working directory
    } cases[] = {
        {"first start", {}, std::nullopt},
        {"damaged options file", "not an options file", std::nullopt},
        {"stored folder that is gone", "stored", platform::pathTextOf("/nonexistent/drc")},
    };
    for (const auto& c : cases) {
        WorkingFolder folder;
        if (c.optionsFile == "stored") {
            storeOptions("/nonexistent/drc", std::nullopt);
        } else if (!c.optionsFile.isEmpty()) {
            // Raw bytes that cannot be parsed as options; the window treats them as if no
            // directory were stored.
            writeAll(Options::fileName, c.optionsFile);
        }
        Velmora window;
        window.close();
        // A stored directory is kept even though it does not exist; only a missing one is replaced
        // by the working directory.
        EXPECT_EQ(savedOptions().directory,
                  c.expected.value_or(platform::pathTextOf(QDir::currentPath())))
            << c.what;
    }
}

TEST(MainWindow, ClosingSavesTheOptionsEvenWhenNothingChanged) {
    WorkingFolder folder;
    storeOptions("/music/drc", DriverType::DIRECT_SOUND);
    Velmora window;
    // Removing the file after start-up means only the close can bring it back, with the values
    // loaded at start.
    ASSERT_TRUE(QFile::remove(Options::fileName));
    window.close();
    const Saved saved = savedOptions();
    EXPECT_EQ(saved.directory, platform::pathTextOf("/music/drc"));
    EXPECT_EQ(saved.driverType, DriverType::DIRECT_SOUND);
}

// The answerer stands in for showing the dialog: it picks chosenFolder and returns the answer of
// the case. Only an Accepted answer may replace the working directory filled in at start.
TEST(MainWindow, TheDirectoryDialogStoresOnlyAnApprovedFolder) {
    WorkingFolder folder;
    QTemporaryDir chosenFolder;
    const struct {
        int answer;
        QString expected;
    } cases[] = {
        {QDialog::Rejected, platform::pathTextOf(QDir::currentPath())},
        {QDialog::Accepted, platform::pathTextOf(chosenFolder.path())},
    };
    for (const auto& c : cases) {
        Velmora window;
        int shown = 0;
        // The previous answerer is kept and restored after the trigger, so later dialogs get the
        // behaviour they had before.
        const platform::ModalAnswerer previous = platform::setModalAnswerer([&](QDialog& dialog) {
            ++shown;
            auto& chooser = dynamic_cast<QFileDialog&>(dialog);
            EXPECT_EQ(chooser.fileMode(), QFileDialog::Directory);
            chooser.selectFile(chosenFolder.path());
            return c.answer;
        });
        item(window, "Options", "Set DRC Application Directory")->trigger();
        platform::setModalAnswerer(previous);
        EXPECT_EQ(shown, 1);
        window.close();
        EXPECT_EQ(savedOptions().directory, c.expected);
    }
}

// A double quote, or a backslash where it is part of a name, cannot be written into the batch
// file's quoted cd line. Choosing such a folder must therefore report it on standard error.
TEST(MainWindow, AFolderNoCommandLineCanCarryIsReportedWhenChosen) {
    QStringList names = {"x\" y"};
#ifndef Q_OS_WIN
    names.append("in\\..\\..\\esc"); // a backslash is part of a name here
#endif
    for (const QString& name : names) {
        WorkingFolder folder;
        const QString chosen = folder.filePath(name);
        ASSERT_TRUE(QDir().mkpath(chosen));
        Velmora window;
        const platform::ModalAnswerer previous = platform::setModalAnswerer([&](QDialog& dialog) {
            // Opened in the folder itself, as a user who went into it.
            dynamic_cast<QFileDialog&>(dialog).setDirectory(chosen);
            return int(QDialog::Accepted);
        });
        // Captures standard error for the rest of the loop body, where the report is expected.
        Capture err(std::cerr);
        item(window, "Options", "Set DRC Application Directory")->trigger();
        platform::setModalAnswerer(previous);
        EXPECT_NE(err.text().find("The path " + platform::pathTextOf(chosen).toStdString() +
                                  " holds a double quote, a line break or a backslash in a name"),
                  std::string::npos)
            << err.text();
        window.close();
    }
}

// The program as the start command runs it: asked by the system to end, it closes its
// window the way the close box does, saves and ends with status 0.
TEST(VelmoraProgram, SavesAndEndsWithStatusZeroWhenItsWindowCloses) {
    // kill and logging out (SIGTERM), Ctrl+C in its terminal (SIGINT), the terminal closing
    // (SIGHUP).
    for (const int request : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(request);
        QTemporaryDir folder;
        // The temporary folder is the program's working directory, so its options file is written
        // there and none exists at start.
        QProcess program;
        program.setWorkingDirectory(folder.path());
        program.start(QStringLiteral(VELMORA_EXECUTABLE), {});
        ASSERT_TRUE(program.waitForStarted(10000));
        // A first start reports the missing options file while the window is being built.
        QByteArray output;
        // Reads output until the options file's name shows up, or until no output arrives for 10
        // seconds. The signal is sent only after the window has started to be built.
        while (!output.contains(Options::fileName.toUtf8()) && program.waitForReadyRead(10000)) {
            output += program.readAllStandardOutput();
        }
        ASSERT_TRUE(output.contains(Options::fileName.toUtf8())) << output.toStdString();
        ::kill(pid_t(program.processId()), request);
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);

        // The saved file is copied under the relative name Options::fileName, the same name
        // savedOptions loads through initOptions.
        WorkingFolder reader;
        QFile::copy(QDir(folder.path()).filePath(Options::fileName), Options::fileName);
        // On a first start the directory is filled in with the working directory, here the
        // temporary folder, and it must have been saved on the way out.
        EXPECT_EQ(savedOptions().directory, platform::pathTextOf(QDir(folder.path()).path()));
    }
}

} // namespace
