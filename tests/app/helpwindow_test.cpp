/*
 * Tests the help windows with Google Test on live Qt widgets: where a window is placed, what it
 * shows, how a missing page is reported, how the Help menu opens independent windows, and how the
 * frameset's links and pictures hold together. Helpers list the visible help windows, run the
 * event loop until the program ends or a timer gives up, flush deferred deletions so closed
 * windows are seen gone, collect anchors from a page's text, and capture standard error. Tests
 * that close windows call exitCodeAfter and then disposeClosedWindows, in that order.
 */
#include "framesetview.h"
#include "guitest.h"
#include "helpwindow.h"
#include "packagedresources.h"
#include "testfolder.h"
#include "velmora.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <sstream>

namespace {

// Hidden help windows are skipped, so a closed window still awaiting deletion no longer counts.
QList<HelpWindow*> helpWindows() {
    QList<HelpWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<HelpWindow*>(widget); window && window->isVisible()) {
            windows.append(window);
        }
    }
    return windows;
}

constexpr int stillRunning = -1;

// Runs the event loop until the program ends, or gives up after a while.
int exitCodeAfter(const std::function<void()>& action) {
    QTimer giveUp;
    giveUp.setSingleShot(true);
    // Exit code -1 comes only from this timer and tells a test the program did not end by itself
    // within 500 ms.
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(stillRunning); });
    giveUp.start(500);
    // Queued with zero delay so the action runs inside exec's loop, where a quit it causes can end
    // that loop.
    QTimer::singleShot(0, action);
    return QApplication::exec();
}

void disposeClosedWindows() {
    // Delivers pending deleteLater requests now, so QPointers to windows deleted on close become
    // null without another loop turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The link targets (anchorHref) or the anchor names (anchorNames) of a page, in order.
template <typename Read> QStringList anchorFormats(const QTextDocument* page, Read read) {
    QStringList found;
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor()) {
                // Calls the given member on the format; anchorHref yields one string and
                // anchorNames a list, and += takes either.
                found += (format.*read)();
            }
        }
    }
    // Drops empty entries, such as the href of an anchor that only names a target.
    found.removeAll(QString());
    return found;
}

QList<QTextBrowser*> framesOf(HelpWindow& window) {
    return window.findChild<platform::FramesetView*>()->frames();
}

// Collects what goes to the error stream while it lives.
class ErrorStream {
public:
    // captured is declared before previous, so it exists when its buffer is handed to std::cerr
    // here; only std::cerr is redirected.
    ErrorStream() : previous(std::cerr.rdbuf(captured.rdbuf())) {}
    ~ErrorStream() { std::cerr.rdbuf(previous); }
    std::string text() const { return captured.str(); }

private:
    std::ostringstream captured;
    std::streambuf* previous;
};

TEST(HelpWindow, IsPlacedInTheMiddleOfTheScreenWithRemaindersDroppedTowardZero) {
    const struct {
        QSize screen;
        QPoint place;
    } cases[] = {
        {{1024, 768}, {137, 134}},
        {{639, 480}, {-55, -10}},
        {{1281, 1025}, {265, 262}},
    };
    for (const auto& c : cases) {
        // A 750 by 500 window centred: (1024 - 750) / 2 = 137 and (768 - 500) / 2 = 134; on 639 by
        // 480 the half -55.5 becomes -55, toward zero.
        EXPECT_EQ(HelpWindow::calculateLocation(c.screen), c.place) << c.screen.width();
    }
}

TEST(HelpWindow, ShowsItsPageWithACloseButtonBelow) {
    HelpWindow window("About Velmora", packagedresources::location("AboutVelmora.html"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "About Velmora");
    EXPECT_EQ(window.size(), QSize(HelpWindow::WIDTH, HelpWindow::HEIGHT));
    EXPECT_EQ(window.size(), QSize(750, 500));
    EXPECT_FALSE(window.windowIcon().isNull());
    ASSERT_EQ(framesOf(window).size(), 1);
    EXPECT_TRUE(framesOf(window)[0]->toPlainText().contains("Velmora developers"));
    EXPECT_TRUE(framesOf(window)[0]->isReadOnly());
    auto* close = window.findChild<QPushButton*>();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), "Close");
    // Compares tops in window coordinates, so the button must lie below the page frame.
    EXPECT_GT(close->mapTo(&window, QPoint()).y(),
              framesOf(window)[0]->mapTo(&window, QPoint()).y());
}

TEST(HelpWindow, AMissingPageGivesAnEmptyViewAndALineOnTheErrorStream) {
    WorkingFolder folder;
    const std::optional<QUrl> missing[] = {
        packagedresources::location("NoSuchPage.html"),
        QUrl::fromLocalFile(folder.filePath("AboutVelmora.html")),
    };
    // A resource name that is not packaged and a file in an empty working folder must each leave
    // the view empty.
    for (const auto& location : missing) {
        ErrorStream errors;
        HelpWindow window("About Velmora", location);
        EXPECT_TRUE(window.isVisible());
        ASSERT_EQ(framesOf(window).size(), 1);
        EXPECT_TRUE(framesOf(window)[0]->toPlainText().isEmpty());
        const std::string printed = errors.text();
        // Exactly one newline: one report line, not none and not several.
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    }
}

TEST(HelpMenu, OpensWindowsThatCloseOnlyThemselves) {
    WorkingFolder folder;
    Velmora main;
    main.show();
    QAction* help = nullptr;
    for (QAction* menu : main.menuBar()->actions()) {
        if (menu->text() == "Help") {
            help = menu->menu()->actions().value(0);
        }
    }
    ASSERT_NE(help, nullptr);
    // Triggered twice, the action opens a second window rather than reusing the first, and both
    // sit at the same place.
    help->trigger();
    help->trigger();
    QList<HelpWindow*> windows = helpWindows();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows[0]->windowTitle(), "Velmora Help");
    EXPECT_EQ(windows[0]->geometry(), windows[1]->geometry());

    QPointer<HelpWindow> closed = windows[0];
    // Closing one help window must not end the program, so the give-up timer's -1 is the expected
    // result.
    EXPECT_EQ(exitCodeAfter(
                  [&] { QTest::mouseClick(closed->findChild<QPushButton*>(), Qt::LeftButton); }),
              stillRunning);
    disposeClosedWindows();
    EXPECT_TRUE(closed.isNull());
    EXPECT_EQ(helpWindows(), QList<HelpWindow*>({windows[1]}));
    EXPECT_TRUE(main.isVisible());

    // The main window ends the program even while a help window is open.
    QPointer<HelpWindow> other = windows[1];
    // Closing the main window must end the loop by itself with exit code 0.
    EXPECT_EQ(exitCodeAfter([&] { main.close(); }), 0);
    disposeClosedWindows();
    EXPECT_TRUE(other.isNull()) << "help windows close with the program";
}

class HelpPages : public ::testing::Test {
protected:
    // Each test gets a fresh frameset window; value() gives nullptr for a missing frame, so the
    // accessors do not assert the frame count.
    HelpPages() : window("Velmora Help", packagedresources::location("HelpFrameset.html")) {}

    QTextBrowser* contents() { return framesOf(window).value(0); }
    QTextBrowser* topic() { return framesOf(window).value(1); }

    HelpWindow window;
};

TEST_F(HelpPages, AContentsLinkShowsItsTopicOnTheRightAndKeepsTheContents) {
    ASSERT_EQ(framesOf(window).size(), 2);
    // The contents frame is less than half as wide as the topic frame.
    EXPECT_LT(contents()->width(), topic()->width() / 2);
    const struct {
        QString anchor;
        QString heading;
    } cases[] = {
        {"recordSweep", "Record Sweep Tab"},
        {"micCompensation", "Use Microphone Calibration File"},
        {"maximumCorrectionBoost", "Maximum Correction Boost"},
        {"overview", "Overview"},
    };
    for (const auto& c : cases) {
        clickLink(contents(), "VelmoraHelp.html#" + c.anchor);
        EXPECT_EQ(topic()->source().fileName(), "VelmoraHelp.html");
        EXPECT_EQ(topic()->source().fragment(), c.anchor);
        EXPECT_EQ(topBlockText(topic()), c.heading);
        // The contents frame keeps its page while the topic frame moves.
        EXPECT_EQ(contents()->source().fileName(), "VelmoraToc.html");
    }
}

TEST_F(HelpPages, TheStandardFiltersSectionLinksToTheConvolverSection) {
    clickLink(contents(), "VelmoraHelp.html#standardFilters");
    // A fragment-only link followed inside the topic frame itself.
    clickLink(topic(), "#usingConvolverVST");
    EXPECT_EQ(topic()->source().fragment(), "usingConvolverVST");
    EXPECT_EQ(topBlockText(topic()), "Using and loading filters with Convolver VST");
    EXPECT_EQ(contents()->source().fileName(), "VelmoraToc.html");
}

// Every contents entry leads to a heading of the help text, and every picture the help
// shows is packaged and readable.
TEST_F(HelpPages, EveryContentsEntryAndPictureIsThere) {
    const QStringList links = anchorFormats(contents()->document(), &QTextCharFormat::anchorHref);
    const QStringList headings = anchorFormats(topic()->document(), &QTextCharFormat::anchorNames);
    EXPECT_EQ(links.size(), 22);
    for (const QString& link : links) {
        EXPECT_EQ(QUrl(link).path(), "VelmoraHelp.html");
        // Each of the 22 entries must point at VelmoraHelp.html with a fragment that names an
        // anchor of the topic page.
        EXPECT_TRUE(headings.contains(QUrl(link).fragment())) << link.toStdString();
    }
    const char* pictures[] = {"RecordSweep1",           "RecordSweep2",
                              "TargetDesigner",         "GenerateStandardFilters",
                              "GenerateCustomFilters1", "JRiverPluginManager",
                              "JRiverNavigateFolder",   "JRiverSelectFilterOrConfig",
                              "JRiverSelectFilter",     "JRiverFilterSelected",
                              "FoobarVSTSetup"};
    for (const char* picture : pictures) {
        const QString path =
            packagedresources::path(QStringLiteral("HelpImages/%1.jpg").arg(picture));
        // QImage is null when the file is missing or cannot be decoded.
        EXPECT_FALSE(QImage(path).isNull()) << picture;
    }
}

} // namespace
