// A custom run started from the tab's button against stand-in DRC and SoX programs: the run
// reads the tab's set itself, as it stands when each channel's DRC line is written.
#include "customtab.h"
#include "fakedrc.h"
#include "guitest.h"
#include "options.h"
#include "targets.h"
#include "testfolder.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

using namespace customtab;

namespace {

// Writes the channel filter DRC was asked for and reports a centre, as DRC does. The left
// channel first says that it runs, then waits until the test lets it go, so that the test
// acts between the left and the right channel's line.
const char* const waitingDrc = R"(#!/bin/sh
for arg do
    case "$arg" in --PSOutFile=*) out="${arg#--PSOutFile=}" ;; esac
done
case "$out" in LeftSpeaker*)
    : > "@WORK@/left-running"
    n=0
    while [ ! -f "@WORK@/go" ] && [ $n -lt 1200 ]; do sleep 0.05; n=$((n + 1)); done ;;
esac
: > "$out"
echo "Impulse center found at sample 4096."
)";

TEST(CustomTabRun, EachChannelsLineCarriesTheSetAsItIsWhenTheLineIsWritten) {
    const struct {
        const char* what;
        std::function<void(QWidget&)> duringLeftChannel;
        const char* rightUpperWindow;
        const char* rightLowerWindow;
    } cases[] = {
        {"high slider moved",
         [](QWidget& panel) {
             pressKeys(findControl<QSlider>(panel, "sldHighFrequencyStrength"), {Qt::Key_Right});
         },
         "33", "32768"},
        // The tab takes a new set; the run keeps the one it was handed.
        {"strong template loaded",
         [](QWidget& panel) {
             QTest::mouseClick(findControl<QRadioButton>(panel, "rdoStrong"), Qt::LeftButton);
         },
         "32", "32768"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WorkingFolder work;
        const QString root = work.filePath("drc");
        writeProgram(root + "/drc-3.2.3/sample/drc.exe",
                     QByteArray(waitingDrc).replace("@WORK@", work.path().toUtf8()));
        installFakeSox(root);
        QDir().mkpath(root + "/ConvolverFilters");
        for (const char* speaker : {"Left", "Right"}) {
            writeAll(
                QString("%1/drc-3.2.3/sample/%2SpeakerImpulseResponse44100.pcm").arg(root, speaker),
                "");
        }
        Options options;
        options.setRoomCorrectionRoot(QDir(root));
        options.setPoints(Targets(options).getTarget(Targets::TargetNames::Flat));

        CustomizedFilterPanel panel(options);
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        auto* button = findControl<QPushButton>(panel, "btnGenerateCustomFilter");
        auto* status = findControl<QLabel>(panel, "lblStatus");
        const auto handedOver = panel.currentEntries();

        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return QFile::exists(work.filePath("left-running")); }));
        EXPECT_EQ(status->text(), "Status: Generating left channel custom 44100 filter");
        EXPECT_FALSE(button->isEnabled());
        c.duringLeftChannel(panel);
        writeAll(work.filePath("go"), "");
        ASSERT_TRUE(waitUntil([&] {
            return status->text() == "Status: Finished generating filters" && button->isEnabled();
        })) << status->text().toStdString();
        // A worker belongs to its tab until it has ended and been deleted.
        ASSERT_TRUE(waitUntil([&] { return panel.findChildren<QThread*>().isEmpty(); }));

        const auto drcLine = [&](const char* batch) {
            return QString::fromLocal8Bit(readAll(work.filePath(batch))).split("\r\n").value(1);
        };
        const QString left = drcLine("PellwickRunDRCLeftcustom_44100.bat");
        const QString right = drcLine("PellwickRunDRCRightcustom_44100.bat");
        EXPECT_TRUE(left.contains(" --MPUpperWindow=32 ")) << left.toStdString();
        EXPECT_TRUE(left.contains(" --RTWindowGap=32 soft44100.drc")) << left.toStdString();
        EXPECT_TRUE(right.contains(QString(" --MPUpperWindow=%1 ").arg(c.rightUpperWindow)))
            << right.toStdString();
        EXPECT_TRUE(
            right.contains(QString(" --RTWindowGap=%1 soft44100.drc").arg(c.rightUpperWindow)))
            << right.toStdString();
        EXPECT_TRUE(right.contains(QString(" --RTLowerWindow=%1 ").arg(c.rightLowerWindow)))
            << right.toStdString();
        EXPECT_EQ(valuesOf(*handedOver).value("MPUpperWindow"), c.rightUpperWindow);
        EXPECT_TRUE(QFile::exists(root + "/ConvolverFilters/Stereo44100CUSTOM_1.wav"));
    }
}

} // namespace
