#include "commandrunner.h"
#include "guitest.h"
#include "paintingwait.h"
#include "testfolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include <unistd.h>

using platform::waitWhilePainting;

namespace {

// A widget that counts its paintings.
class PaintCounter : public QWidget {
public:
    int paintings = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paintings; }
};

TEST(PaintingWait, RunsTheWorkOnAnotherThreadAndPassesItsFailureOn) {
    QThread* workThread = nullptr;
    waitWhilePainting([&] { workThread = QThread::currentThread(); });
    EXPECT_NE(workThread, nullptr);
    EXPECT_NE(workThread, QThread::currentThread());

    EXPECT_THROW(waitWhilePainting([] { throw std::runtime_error("tool cannot start"); }),
                 std::runtime_error);
}

TEST(PaintingWait, KeepsPaintingAndServingTimersWhileTheWorkRuns) {
    PaintCounter window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(20);

    int ticks = 0;
    int paintingsBefore = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (ticks++ == 0) {
            paintingsBefore = window.paintings;
        }
        window.update();
    });
    timer.start(10);
    waitWhilePainting([] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); });
    timer.stop();
    EXPECT_GE(ticks, 5);
    EXPECT_GT(window.paintings, paintingsBefore);
}

TEST(PaintingWait, DropsTheUsersInputWhileTheWorkRuns) {
    QWidget window;
    auto* button = new QPushButton("Record Sweep", &window);
    auto* edit = new QLineEdit(&window);
    edit->move(0, 40);
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });

    // A person clicks and types while the tool runs.
    QTimer::singleShot(50, [&] {
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClicks(edit, "abc");
        QTest::mouseClick(edit, Qt::LeftButton);
    });
    waitWhilePainting([] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); });
    QTest::qWait(50);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(edit->text(), "");

    // Afterwards the window takes input again.
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClicks(edit, "abc");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(edit->text(), "abc");
}

// Closing the last window during a recording ends the application; the program then ends
// at once with its exit status instead of waiting for the tool.
TEST(PaintingWaitDeathTest, EndsTheProgramWhenTheApplicationEndsDuringTheWait) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            bool returned = false;
            QTimer::singleShot(0, [&] {
                waitWhilePainting([] { std::this_thread::sleep_for(std::chrono::seconds(20)); });
                returned = true;
            });
            QTimer::singleShot(100, [] { QCoreApplication::exit(3); });
            QCoreApplication::exec();
            std::_Exit(returned ? 7 : 8);
        },
        ::testing::ExitedWithCode(3), "");
}

TEST(PaintingWaitDeathTest, TheToolWaitedForEndsWithTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The death test runs this body again in a process of its own: the folder must be the
    // same there.
    QDir folder(QDir::temp().filePath(QString("velmora-wait-%1").arg(getuid())));
    folder.removeRecursively();
    ASSERT_TRUE(folder.mkpath("."));
    // A tool with a child of its own; "ended" appears only if the two outlive the program
    // and end in their own time.
    const QString tool = folder.filePath("tool");
    writeProgram(tool, "#!/bin/sh\n: > \"$(dirname \"$0\")/started\"\nsleep 2 &\nwait\n"
                       ": > \"$(dirname \"$0\")/ended\"\n");
    EXPECT_EXIT(
        {
            QTimer::singleShot(0, [&] {
                waitWhilePainting([&] { platform::CommandRunner::runProgram(tool, {}); });
            });
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, [&] {
                if (QFile::exists(folder.filePath("started"))) {
                    QCoreApplication::exit(0);
                }
            });
            poll.start(20);
            QCoreApplication::exec();
            std::_Exit(8);
        },
        ::testing::ExitedWithCode(0), "");
    QTest::qWait(3000);
    EXPECT_TRUE(QFile::exists(folder.filePath("started")));
    EXPECT_FALSE(QFile::exists(folder.filePath("ended")));
    folder.removeRecursively();
}

} // namespace
