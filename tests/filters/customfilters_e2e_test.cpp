// Custom filters with Debian's DRC and SoX in an assembled DRC application directory: once
// through the whole main window as a user makes one, and for the sliders' extreme settings.
#include "customizedfilterpanel.h"
#include "customtab.h"
#include "guitest.h"
#include "options.h"
#include "syntheticroom.h"
#include "targets.h"
#include "testfolder.h"
#include "velmora.h"
#include "wavfile.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

using namespace customtab;

namespace {

constexpr int runTimeout = 600000;

class CustomFiltersEndToEnd : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        appDir = new QTemporaryDir();
        assembleAppDir(appDir->path());
        syntheticroom::writeImpulseResponsePair(appDir->filePath("drc-3.2.3/sample"), 44100);
    }
    static void TearDownTestSuite() {
        delete appDir;
        appDir = nullptr;
    }

    void SetUp() override {
        ASSERT_FALSE(HasFatalFailure());
        QDir output(appDir->filePath("ConvolverFilters"));
        for (const QString& name : output.entryList(QDir::Files)) {
            output.remove(name);
        }
    }

    static QString output(const QString& name) {
        return appDir->filePath("ConvolverFilters/" + name);
    }

    static void expectStereoFilter(const QString& name) {
        ::expectStereoFilter(output(name), 44100);
    }

    QString drcLine(const char* batch) const {
        return QString::fromLocal8Bit(readAll(work.filePath(batch))).split("\r\n").value(1);
    }

    /// Presses the button and waits for the run's last status.
    static QString generate(QWidget& panel) {
        auto* button = findControl<QPushButton>(panel, "btnGenerateCustomFilter");
        auto* status = findControl<QLabel>(panel, "lblStatus");
        QTest::mouseClick(button, Qt::LeftButton);
        // The last status of an earlier run stands until the worker's first call.
        EXPECT_TRUE(waitUntil([&] { return !button->isEnabled(); }, runTimeout));
        const bool ended = waitUntil(
            [&] {
                return status->text().startsWith("Status: Finished generating filters") &&
                       button->isEnabled();
            },
            runTimeout);
        EXPECT_TRUE(ended) << status->text().toStdString();
        // A worker belongs to its tab until it has ended and been deleted.
        EXPECT_TRUE(
            waitUntil([&] { return panel.findChildren<QThread*>().isEmpty(); }, runTimeout));
        return status->text();
    }

    static inline QTemporaryDir* appDir = nullptr;
    WorkingFolder work;
};

// What follows the label's fixed words, as the user reads it.
QString shownValue(QWidget& panel, const char* label, const char* words) {
    const QString text = findControl<QLabel>(panel, label)->text();
    EXPECT_TRUE(text.startsWith(words)) << text.toStdString();
    return text.mid(QString(words).size());
}

TEST_F(CustomFiltersEndToEnd, TheWindowMakesAFilterFromTheSlidersAsSet) {
    {
        // As an earlier run left them: the directory and a target curve.
        Options stored;
        stored.setRoomCorrectionRoot(QDir(appDir->path()));
        stored.setPoints(Targets(stored).getTarget(Targets::TargetNames::Flat));
        stored.saveOptions();
    }
    Velmora window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* tabs = window.findChild<QTabWidget*>();
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(3).center());
    auto* panel = qobject_cast<CustomizedFilterPanel*>(tabs->currentWidget());
    ASSERT_NE(panel, nullptr);

    QTest::mouseClick(findControl<QRadioButton>(*panel, "rdoNormal"), Qt::LeftButton);
    pressKeys(findControl<QSlider>(*panel, "sldHighFrequencyStrength"),
              {Qt::Key_PageUp, Qt::Key_PageUp});
    pressKeys(findControl<QSlider>(*panel, "sldMaxCorrectionBoost"),
              {Qt::Key_PageUp, Qt::Key_Right});
    EXPECT_EQ(findControl<QLabel>(*panel, "lblHighFrequencyValue")->text(), "42 %");
    EXPECT_EQ(findControl<QLabel>(*panel, "lblMaxCorrectionBoostValue")->text(), "7.23 dB");

    EXPECT_EQ(generate(*panel), "Status: Finished generating filters");
    expectStereoFilter("Stereo44100CUSTOM_1.wav");

    // DRC was given what the blue labels show, on both channels' lines.
    const struct {
        const char* label;
        const char* words;
        QStringList options;
    } shown[] = {
        {"lblMpLowerWindow", "Min phase lower window: ", {"MPLowerWindow", "MPPFFinalWindow"}},
        {"lblEpLowerWindow", "Excess phase lower window: ", {"EPLowerWindow", "EPPFFinalWindow"}},
        {"lblMpWindowExponent", "Min phase window exponent: ", {"MPWindowExponent"}},
        {"lblRtWindowExponent", "Ringing truncation window exponent: ", {"RTWindowExponent"}},
        {"lblEpWindowExponent", "Excess phase window exponent: ", {"EPWindowExponent"}},
        {"lblMpUpperWindow", "Min phase upper window: ", {"MPUpperWindow", "RTWindowGap"}},
        {"lblEpUpperWindow", "Excess phase upper window: ", {"EPUpperWindow"}},
        {"lblPeakLimitingMaxGain", "Peak limiting max gain: ", {"PLMaxGain"}},
    };
    const QString left = drcLine("PellwickRunDRCLeftcustom_44100.bat");
    const QString right = drcLine("PellwickRunDRCRightcustom_44100.bat");
    for (const auto& s : shown) {
        const QString value = shownValue(*panel, s.label, s.words);
        for (const QString& option : s.options) {
            const QString expected = "--" + option + "=" + value + " ";
            EXPECT_TRUE(left.contains(expected)) << expected.toStdString() << left.toStdString();
            EXPECT_TRUE(right.contains(expected)) << expected.toStdString() << right.toStdString();
        }
    }
    EXPECT_TRUE(left.contains("--MPUpperWindow=64 --MPWindowExponent=1.0 ")) << left.toStdString();
    EXPECT_TRUE(left.contains("--PLMaxGain=2.3 ")) << left.toStdString();
    window.close();
}

// Every slider at either end, and the two low sliders at opposite ends. DRC takes every value
// the sliders write but one: the low slider also sets RTOutWindow, which DRC allows up to
// RTLowerWindow + RTFilterLen - 1, 32768 + 65535 with the soft template at 44100. From
// position 94 on (104448 at 100) the run fails and says so.
TEST_F(CustomFiltersEndToEnd, ExtremeSliderSettingsMakeFiltersOrReportTheFailure) {
    const QString failed = "Status: Finished generating filters; failed: custom";
    const struct {
        const char* what;
        std::vector<int> positions; // low, mid, high, low pre-echo, mid pre-echo, boost
        bool written;
    } cases[] = {
        {"all at 0", {0, 0, 0, 0, 0, 0}, true},
        {"all at 100", {100, 100, 100, 100, 100, 100}, false},
        {"low at 0, low pre-echo at 100", {0, 33, 10, 100, 67, 27}, true},
        {"low at 100, low pre-echo at 0", {100, 33, 10, 0, 67, 27}, false},
        {"low at 93, the rest at 100", {93, 100, 100, 100, 100, 100}, true},
        {"low at 94, low pre-echo at 0", {94, 33, 10, 0, 67, 27}, false},
    };
    Options options;
    options.setRoomCorrectionRoot(QDir(appDir->path()));
    options.setPoints(Targets(options).getTarget(Targets::TargetNames::Flat));
    CustomizedFilterPanel panel(options);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    int number = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < sliderNames.size(); ++i) {
            findControl<QSlider>(panel, sliderNames[i])
                ->setValue(c.positions[static_cast<std::size_t>(i)]);
        }
        ASSERT_EQ(positions(panel), c.positions);
        const QString wav = QString("Stereo44100CUSTOM_%1.wav").arg(number);
        if (c.written) {
            EXPECT_EQ(generate(panel), "Status: Finished generating filters");
            expectStereoFilter(wav);
            ++number;
        } else {
            EXPECT_EQ(generate(panel), failed);
            EXPECT_FALSE(QFile::exists(output(wav)));
            const QString log =
                QString::fromLocal8Bit(readAll(work.filePath("drcOutputLeft44100custom.txt")));
            EXPECT_TRUE(
                log.contains("RTOutWindow can't be greater than RTLowerWindow + RTFilterLen - 1"))
                << log.toStdString();
        }
    }
}

} // namespace
