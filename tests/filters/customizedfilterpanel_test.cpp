// The "Generate Custom Filters" tab driven as a user drives it: keys on the sliders and the
// rate list, mouse clicks on the template row, a drag of a slider.
#include "customtab.h"
#include "guitest.h"
#include "itemeventcombobox.h"
#include "options.h"
#include "templateloader.h"
#include "testfolder.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

using namespace customtab;

namespace {

// The 27 controls that the tab's own enabling switches.
const QStringList enabledWithTheTab{
    "lblLowFrequencyStrength",
    "lblMidFrequencyStrength",
    "lblHighFrequencyStrength",
    "sldLowFrequencyStrength",
    "sldMidFrequencyStrength",
    "sldHighFrequencyStrength",
    "lblLowFrequencyValue",
    "lblMidFrequencyValue",
    "lblHighFrequencyValue",
    "lblMpLowerWindow",
    "lblMpWindowExponent",
    "lblMpUpperWindow",
    "lblEpUpperWindow",
    "lblEpLowerWindow",
    "lblEpWindowExponent",
    "lblRtWindowExponent",
    "lblLowFrequencyPreEchoControl",
    "lblLowFrequencyPreEchoValue",
    "lblMidFrequencyPreEchoControl",
    "lblMidFrequencyPreEchoValue",
    "sldLowFrequencyPreEchoControlStrength",
    "sldMidFrequencyPreEchoControlStrength",
    "lblPeakLimitingMaxGain",
    "lblMaxCorrectionBoost",
    "lblMaxCorrectionBoostValue",
    "sldMaxCorrectionBoost",
    "btnGenerateCustomFilter",
};
// What stays usable whatever the impulse responses: the rate list, its title, the status.
const QStringList alwaysEnabled{"cboSamplingRate", "lblSamplingRate", "lblStatus"};
// The five controls of the template row: the tab's own enable leaves them as they are (see
// EnableSwitchesTheTwentySevenControlsOnly), while the row's enable switches them and a tab
// started without usable impulse responses has them disabled.
const QStringList templateRow{"lblLoadTemplate", "rdoMinimal", "rdoSoft", "rdoNormal", "rdoStrong"};

// Slider positions in the order low, mid, high, low pre-echo, mid pre-echo, boost, as positions()
// reports them for the soft preset of 44100 when 44100 is recorded.
const std::vector<int> soft44100Positions{19, 33, 10, 50, 67, 27};

/// Puts both impulse responses of each rate into the directory's sample folder (only
/// their existence counts).
void writeImpulseResponses(const QString& root, const std::vector<const char*>& rates) {
    // An empty rate list writes nothing; each rate gives two empty files, for example
    // drc-3.2.3/sample/LeftSpeakerImpulseResponse44100.pcm and the matching Right one.
    for (const char* rate : rates) {
        for (const char* speaker : {"Left", "Right"}) {
            writeAll(QString("%1/drc-3.2.3/sample/%2SpeakerImpulseResponse%3.pcm")
                         .arg(root, speaker, rate),
                     "");
        }
    }
}

// Each test gets its own WorkingFolder, whose "drc" subfolder is the DRC application directory set
// in options by SetUp. Tests that need impulse responses call recordedAt before they build a
// panel, because the panel's start state depends on which files exist when it is built.
class CustomTab : public ::testing::Test {
protected:
    void SetUp() override { options.setRoomCorrectionRoot(QDir(root)); }

    // Writes into the fixture's root, the same directory that SetUp gave to options.
    void recordedAt(const std::vector<const char*>& rates) { writeImpulseResponses(root, rates); }

    // RecordingPanel keeps what the tab was handed: handedOver holds the value maps and loads
    // holds the sets themselves. The panel is shown and exposed so that mouse clicks and key
    // presses reach it. EXPECT is used rather than ASSERT because ASSERT cannot return from a
    // function that returns a value.
    std::unique_ptr<RecordingPanel> shownPanel() {
        auto panel = std::make_unique<RecordingPanel>(options);
        panel->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
        return panel;
    }

    /// Which of the named controls are enabled, as "name" or "name (disabled)".
    static QStringList enabledStates(QWidget& panel, const QStringList& names) {
        // A control that cannot be found counts as disabled, so a missing name shows up as a
        // readable difference between two lists rather than as a crash.
        QStringList states;
        for (const QString& name : names) {
            QWidget* control = findControl<QWidget>(panel, name);
            states.append(control != nullptr && control->isEnabled() ? name : name + " (disabled)");
        }
        return states;
    }

    // The list that enabledStates gives when every named control is disabled, used as the expected
    // side of a comparison.
    static QStringList allDisabled(const QStringList& names) {
        QStringList states;
        for (const QString& name : names) {
            states.append(name + " (disabled)");
        }
        return states;
    }

    static QString text(QWidget& panel, const char* label) {
        // A missing label gives an empty string, which no expected text in these tests matches.
        QLabel* found = findControl<QLabel>(panel, label);
        return found != nullptr ? found->text() : QString();
    }

    static QString checkedTemplate(QWidget& panel) {
        // Gives "(none)" when the group is missing or when no button in it is checked.
        QButtonGroup* group = findControl<QButtonGroup>(panel, "btnGrpTypes");
        return group != nullptr && group->checkedButton() != nullptr
                   ? group->checkedButton()->text()
                   : QString("(none)");
    }

    /// Chooses the rate with the keyboard: the list is focused and stepped through.
    static void chooseRate(QWidget& panel, const QString& rate) {
        // ASSERT_GE only leaves this helper; the calling test goes on.
        auto* rates = findControl<platform::ItemEventComboBox>(panel, "cboSamplingRate");
        const int target = rates->findText(rate);
        ASSERT_GE(target, 0);
        // One arrow key per step, in the direction of the target, so the list passes through every
        // rate in between and each step raises the list's own item events, as a user's key presses
        // do.
        while (rates->currentIndex() != target) {
            pressKeys(rates, {rates->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up});
        }
    }

    static void clickTemplate(QWidget& panel, const char* button) {
        QTest::mouseClick(findControl<QRadioButton>(panel, button), Qt::LeftButton);
    }

    // root is initialized from work, so work must stay declared above it.
    WorkingFolder work;
    QString root = work.filePath("drc");
    Options options;
};

// The panel is built but not shown; only its state after construction is checked.
TEST_F(CustomTab, StartsFromTheSoftPresetOf44100AsTheImpulseResponsesAllow) {
    using Values = QMap<QString, QString>;
    // With only 44100 recorded, the tab's start writes these eight low-slider entries over the
    // soft preset's own values. With 48000 also recorded, the expected values are the preset's
    // own.
    const Values lowGroupOfTheSliders{
        {"MPLowerWindow", "33116"}, {"MPPFFinalWindow", "33116"}, {"RTOutWindow", "33116"},
        {"EPLowerWindow", "1379"},  {"EPPFFinalWindow", "1379"},  {"ISPELowerWindow", "689"},
        {"MSFilterDelay", "689"},   {"ISPEUpperWindow", "516"},
    };
    // An unusable tab puts the low, mid, high and low pre-echo sliders at 0, and their entries
    // carry position-0 values, for example MPUpperWindow 22 from the high slider's position plus
    // 22. The mid pre-echo and boost sliders stay at 67 and 27, so EPWindowExponent and PLMaxGain
    // keep the preset's values.
    const Values slidersAtZero{
        {"MPLowerWindow", "16384"},  {"MPPFFinalWindow", "16384"}, {"RTOutWindow", "16384"},
        {"EPLowerWindow", "1024"},   {"EPPFFinalWindow", "1024"},  {"ISPELowerWindow", "512"},
        {"MSFilterDelay", "512"},    {"ISPEUpperWindow", "384"},   {"MPWindowExponent", "0.5"},
        {"RTWindowExponent", "0.5"}, {"MPUpperWindow", "22"},      {"EPUpperWindow", "22"},
        {"RTUpperWindow", "22"},     {"RTWindowGap", "22"},
    };
    const struct {
        const char* what;
        std::vector<const char*> recorded;
        bool directorySet;
        bool usable;
        std::vector<int> positions;
        Values changedFromPreset;
    } cases[] = {
        {"44100 and 48000 recorded", {"44100", "48000"}, true, true, soft44100Positions, {}},
        {"only 44100 recorded", {"44100"}, true, true, soft44100Positions, lowGroupOfTheSliders},
        {"nothing recorded", {}, true, false, {0, 0, 0, 0, 67, 27}, slidersAtZero},
        {"no DRC application directory",
         {"44100"},
         false,
         false,
         {0, 0, 0, 0, 67, 27},
         slidersAtZero},
    };
    // Each case has its own folder and Options, so the files of one case are never seen by the
    // next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WorkingFolder folder;
        const QString drc = folder.filePath("drc");
        // A fresh Options rather than the fixture's, so that a case can also run with no directory
        // set at all.
        Options startOptions;
        // Without a directory, the 44100 files written below are never found, so this case is
        // expected to start as unusable as the case with nothing recorded.
        if (c.directorySet) {
            startOptions.setRoomCorrectionRoot(QDir(drc));
        }
        writeImpulseResponses(drc, c.recorded);
        CustomizedFilterPanel panel(startOptions);

        EXPECT_EQ(findControl<QComboBox>(panel, "cboSamplingRate")->currentText(), "44100");
        EXPECT_EQ(positions(panel), c.positions);
        // presetWith gives the preset's values with the listed entries replaced; an empty override
        // list leaves the preset as it is.
        EXPECT_EQ(valuesOf(*panel.currentEntries()),
                  presetWith(FilterType::soft, SamplingRate::_44100, c.changedFromPreset));
        EXPECT_EQ(checkedTemplate(panel), "Soft");
        // Usable or not, both groups switch together at the start; the three always-enabled
        // controls are checked separately.
        EXPECT_EQ(enabledStates(panel, enabledWithTheTab + templateRow),
                  c.usable ? enabledWithTheTab + templateRow
                           : allDisabled(enabledWithTheTab + templateRow));
        EXPECT_EQ(enabledStates(panel, alwaysEnabled), alwaysEnabled);
        EXPECT_EQ(text(panel, "lblStatus"), "Status:");
        if (c.usable) {
            // Position 19 of the low slider gives 33116, and position 10 of the high slider gives
            // 10 + 22 = 32.
            EXPECT_EQ(text(panel, "lblMpLowerWindow"), "Min phase lower window: 33116");
            EXPECT_EQ(text(panel, "lblEpLowerWindow"), "Excess phase lower window: 1379");
            EXPECT_EQ(text(panel, "lblMpUpperWindow"), "Min phase upper window: 32");
            EXPECT_EQ(text(panel, "lblLowFrequencyValue"), "19 %");
            EXPECT_EQ(text(panel, "lblMaxCorrectionBoostValue"), "5.11 dB");
        } else {
            // At position 0 of the low slider the window is 16384; the mid slider at 0 gives an
            // exponent of 0.5.
            EXPECT_EQ(text(panel, "lblMpLowerWindow"), "Min phase lower window: 16384");
            EXPECT_EQ(text(panel, "lblEpLowerWindow"), "Excess phase lower window: 1024");
            EXPECT_EQ(text(panel, "lblMpWindowExponent"), "Min phase window exponent: 0.5");
            EXPECT_EQ(text(panel, "lblMidFrequencyPreEchoValue"), "67 %");
        }
    }
}

// Thirteen rows (0 to 12) by three columns; the 31 cells below are every item in the grid, as the
// count check confirms. Row 7 column 0 stays empty.
TEST_F(CustomTab, LaysItsChildrenOutInThirteenRowsOfThreeColumns) {
    const struct {
        const char* name;
        int x;
        int y;
        int columns;
        Qt::Alignment anchor;
    } cells[] = {
        {"lblSamplingRate", 0, 0, 1, Qt::AlignLeft | Qt::AlignVCenter},
        {"cboSamplingRate", 0, 1, 1, Qt::AlignLeft},
        {"lblLowFrequencyStrength", 0, 2, 1, Qt::AlignBottom | Qt::AlignHCenter},
        {"lblMidFrequencyStrength", 1, 2, 1, Qt::AlignBottom | Qt::AlignHCenter},
        {"lblHighFrequencyStrength", 2, 2, 1, Qt::AlignBottom | Qt::AlignHCenter},
        {"sldLowFrequencyStrength", 0, 3, 1, Qt::AlignTop | Qt::AlignHCenter},
        {"sldMidFrequencyStrength", 1, 3, 1, Qt::AlignTop | Qt::AlignHCenter},
        {"sldHighFrequencyStrength", 2, 3, 1, Qt::AlignTop | Qt::AlignHCenter},
        {"lblLowFrequencyValue", 0, 4, 1, Qt::AlignTop | Qt::AlignHCenter},
        {"lblMidFrequencyValue", 1, 4, 1, Qt::AlignTop | Qt::AlignHCenter},
        {"lblHighFrequencyValue", 2, 4, 1, Qt::AlignTop | Qt::AlignHCenter},
        {"lblMpLowerWindow", 0, 5, 1, Qt::AlignCenter},
        {"lblMpWindowExponent", 1, 5, 1, Qt::AlignCenter},
        {"lblMpUpperWindow", 2, 5, 1, Qt::AlignCenter},
        {"lblEpLowerWindow", 0, 6, 1, Qt::AlignCenter},
        {"lblEpWindowExponent", 1, 6, 1, Qt::AlignCenter},
        {"lblEpUpperWindow", 2, 6, 1, Qt::AlignCenter},
        {"lblRtWindowExponent", 1, 7, 1, Qt::AlignCenter},
        {"lblPeakLimitingMaxGain", 2, 7, 1, Qt::AlignCenter},
        {"lblLowFrequencyPreEchoControl", 0, 8, 1, Qt::AlignBottom | Qt::AlignHCenter},
        {"lblMidFrequencyPreEchoControl", 1, 8, 1, Qt::AlignBottom | Qt::AlignHCenter},
        {"lblMaxCorrectionBoost", 2, 8, 1, Qt::AlignBottom | Qt::AlignHCenter},
        {"sldLowFrequencyPreEchoControlStrength", 0, 9, 1, Qt::AlignTop | Qt::AlignHCenter},
        {"sldMidFrequencyPreEchoControlStrength", 1, 9, 1, Qt::AlignTop | Qt::AlignHCenter},
        {"sldMaxCorrectionBoost", 2, 9, 1, Qt::AlignCenter},
        {"lblLowFrequencyPreEchoValue", 0, 10, 1, Qt::AlignCenter},
        {"lblMidFrequencyPreEchoValue", 1, 10, 1, Qt::AlignCenter},
        {"lblMaxCorrectionBoostValue", 2, 10, 1, Qt::AlignTop | Qt::AlignHCenter},
        {"templateLoader", 0, 11, 2, Qt::AlignLeft | Qt::AlignVCenter},
        {"btnGenerateCustomFilter", 2, 11, 1, Qt::AlignCenter},
        {"lblStatus", 0, 12, 3, Qt::AlignLeft | Qt::AlignVCenter},
    };
    recordedAt({"44100"});
    CustomizedFilterPanel panel(options);
    EXPECT_EQ(panel.title(), "Custom Filter Generation");
    auto* grid = dynamic_cast<QGridLayout*>(panel.layout());
    ASSERT_NE(grid, nullptr);
    // The count matches the 31 listed cells, so no unlisted item sits in the grid.
    EXPECT_EQ(grid->count(), 31);
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell.name);
        QWidget* control = findControl<QWidget>(panel, cell.name);
        const int index = grid->indexOf(control);
        ASSERT_GE(index, 0);
        int row = 0;
        int column = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        // Compared as (column, row, column span, row span); every cell spans one row, the template
        // row two columns and the status three.
        EXPECT_EQ(std::tuple(column, row, columnSpan, rowSpan),
                  std::tuple(cell.x, cell.y, cell.columns, 1));
        EXPECT_EQ(grid->itemAt(index)->alignment(), cell.anchor);
        // The eight information labels, and only they, are blue.
        const bool information = QString(cell.name).startsWith("lblMp") ||
                                 QString(cell.name).startsWith("lblEp") ||
                                 QString(cell.name).startsWith("lblRt") ||
                                 QString(cell.name) == "lblPeakLimitingMaxGain";
        // Compares the active palette's text colour, so a label's colour is checked whatever its
        // enabled state.
        EXPECT_EQ(control->palette().color(QPalette::Active, QPalette::WindowText) ==
                      QColor(Qt::blue),
                  information);
    }
    // Only these two sliders are checked for orientation and range; the 0 to 100 range is what the
    // value labels' percentages read.
    for (const char* slider : {"sldLowFrequencyStrength", "sldMaxCorrectionBoost"}) {
        QSlider* found = findControl<QSlider>(panel, slider);
        EXPECT_EQ(found->orientation(), Qt::Horizontal);
        EXPECT_EQ(std::pair(found->minimum(), found->maximum()), std::pair(0, 100));
    }
}

TEST_F(CustomTab, RateChangesLoadTheSoftPresetWhileTheRowIsUsable) {
    // Disabled at 44100; choosing 48000, which is recorded, enables the tab at the first
    // event and loads its soft preset at the second.
    recordedAt({"48000"});
    // Only 48000 is recorded, so the tab starts disabled at 44100.
    auto panel = shownPanel();
    EXPECT_FALSE(findControl<QSlider>(*panel, "sldLowFrequencyStrength")->isEnabled());
    chooseRate(*panel, "48000");
    // One handed-over set, because the first key event only enables the tab and the preset is
    // loaded at the second.
    ASSERT_EQ(panel->handedOver.size(), 1U);
    EXPECT_EQ(panel->handedOver[0], presetWith(FilterType::soft, SamplingRate::_48000));
    EXPECT_TRUE(findControl<QSlider>(*panel, "sldLowFrequencyStrength")->isEnabled());
    // The soft preset of 48000 puts the sliders at these positions, not those of 44100.
    EXPECT_EQ(positions(*panel), std::vector<int>({22, 33, 12, 49, 67, 27}));

    // A rate without impulse responses: its preset is loaded at the first event, then the
    // tab is disabled and the second event loads nothing.
    panel->loads.clear();
    panel->handedOver.clear();
    chooseRate(*panel, "88200");
    ASSERT_EQ(panel->handedOver.size(), 1U);
    EXPECT_EQ(panel->handedOver[0], presetWith(FilterType::soft, SamplingRate::_88200));
    EXPECT_EQ(enabledStates(*panel, enabledWithTheTab + templateRow),
              allDisabled(enabledWithTheTab + templateRow));
    EXPECT_EQ(enabledStates(*panel, alwaysEnabled), alwaysEnabled);
    // The rate is still reported as chosen even though the tab is disabled.
    EXPECT_EQ(panel->getSamplingRate(), SamplingRate::_88200);
}

TEST_F(CustomTab, AfterStrongAnotherRecordedRateBringsBackSoft) {
    // Both rates are recorded, so the tab stays usable through the change.
    recordedAt({"44100", "48000"});
    auto panel = shownPanel();
    // The click on Strong is the first of the three handed-over sets counted below.
    clickTemplate(*panel, "rdoStrong");
    EXPECT_EQ(checkedTemplate(*panel), "Strong");
    chooseRate(*panel, "48000");
    EXPECT_EQ(checkedTemplate(*panel), "Soft");
    // Two loads of the soft preset: the second finds every slider in place.
    EXPECT_EQ(panel->handedOver.size(), 3U);
    EXPECT_EQ(valuesOf(*panel->currentEntries()),
              presetWith(FilterType::soft, SamplingRate::_48000));
}

// At 48000 each click on Strong hands over a new set.
TEST_F(CustomTab, StrongAt48000HandsOverAFreshPresetOnEveryClick) {
    recordedAt({"44100", "48000"});
    auto panel = shownPanel();
    chooseRate(*panel, "48000");
    // Clearing leaves only the sets handed over by the clicks below.
    panel->loads.clear();
    panel->handedOver.clear();

    clickTemplate(*panel, "rdoStrong");
    ASSERT_EQ(panel->handedOver.size(), 1U);
    EXPECT_EQ(panel->handedOver[0].value("MPLowerWindow"), "52224");
    EXPECT_EQ(panel->handedOver[0].value("ISPEUpperWindow"), "817");
    EXPECT_EQ(panel->handedOver[0].value("PLMaxGain"), "2.0");
    EXPECT_EQ(panel->handedOver[0], presetWith(FilterType::strong, SamplingRate::_48000));
    // Compares pointers: the tab works on the very set it was handed, not a copy.
    EXPECT_EQ(panel->currentEntries(), panel->loads[0]);

    clickTemplate(*panel, "rdoStrong");
    ASSERT_EQ(panel->loads.size(), 2U);
    // Two clicks on the same template give two distinct set objects, even though both hold the
    // same preset.
    EXPECT_NE(panel->loads[1], panel->loads[0]);
    EXPECT_EQ(panel->currentEntries(), panel->loads[1]);
    EXPECT_EQ(checkedTemplate(*panel), "Strong");
}

TEST_F(CustomTab, TwoLoadsOfOnePresetInARowLeaveItsValuesUnchanged) {
    // Only 44100 is recorded, so the tab starts usable at the soft preset of 44100.
    recordedAt({"44100"});
    auto panel = shownPanel();
    QSlider* low = findControl<QSlider>(*panel, "sldLowFrequencyStrength");
    // Two Right presses take the low slider from 19 to 21, which writes 34877: each position adds
    // about 880.64 to 16384, so 21 gives 16384 + 18493.44.
    pressKeys(low, {Qt::Key_Right, Qt::Key_Right});
    EXPECT_EQ(valuesOf(*panel->currentEntries()).value("MPLowerWindow"), "34877");

    // The first click moves the low slider back, and its handler writes the slider's value.
    clickTemplate(*panel, "rdoSoft");
    EXPECT_EQ(low->value(), 19);
    EXPECT_EQ(valuesOf(*panel->currentEntries()).value("MPLowerWindow"), "33116");
    // The second finds every slider in place: the preset stays as it is, the labels as the
    // first load's handlers wrote them.
    clickTemplate(*panel, "rdoSoft");
    // Two clicks, two handed-over sets, even though the second one moved no slider.
    EXPECT_EQ(panel->handedOver.size(), 2U);
    EXPECT_EQ(valuesOf(*panel->currentEntries()),
              presetWith(FilterType::soft, SamplingRate::_44100));
    EXPECT_EQ(text(*panel, "lblMpLowerWindow"), "Min phase lower window: 33116");
    // Back at soft44100Positions after both loads.
    EXPECT_EQ(positions(*panel), soft44100Positions);
}

TEST_F(CustomTab, TheTemplateRowIgnoresErbAndClicksWhileDisabled) {
    recordedAt({"44100"});
    auto panel = shownPanel();
    auto* row = findControl<TemplateLoader>(*panel, "templateLoader");
    // The set in use before the calls below, kept to check that they leave it in place.
    const auto before = panel->currentEntries();

    // Erb is not one of the row's buttons; selecting it neither loads a set nor changes the check.
    row->setSelectedFilterTemplate(FilterType::erb);
    EXPECT_EQ(panel->currentEntries(), before);
    EXPECT_EQ(checkedTemplate(*panel), "Soft");

    clickTemplate(*panel, "rdoNormal");
    EXPECT_EQ(checkedTemplate(*panel), "Normal");
    const auto normal = panel->currentEntries();
    // Disabling the row also disables its buttons; the check stays on Normal.
    row->enable(false);
    EXPECT_EQ(enabledStates(*panel, templateRow), allDisabled(templateRow));
    EXPECT_EQ(checkedTemplate(*panel), "Normal");
    // While the row is disabled, neither a programmatic selection nor a click loads a set or moves
    // the check.
    row->setSelectedFilterTemplate(FilterType::soft);
    clickTemplate(*panel, "rdoMinimal");
    EXPECT_EQ(panel->currentEntries(), normal);
    EXPECT_EQ(checkedTemplate(*panel), "Normal");

    // Enabling again keeps Normal checked until a selection is made.
    row->enable(true);
    EXPECT_EQ(enabledStates(*panel, templateRow), templateRow);
    EXPECT_EQ(checkedTemplate(*panel), "Normal");
    row->setSelectedFilterTemplate(FilterType::minimal);
    EXPECT_EQ(checkedTemplate(*panel), "Minimal");
    // Once enabled, a programmatic selection both checks the button and hands over the preset.
    EXPECT_EQ(panel->handedOver.back(), presetWith(FilterType::minimal, SamplingRate::_44100));
}

TEST_F(CustomTab, EnableSwitchesTheTwentySevenControlsOnly) {
    recordedAt({"44100"});
    auto panel = shownPanel();
    // Only the 27 controls are switched; the rate list, its title, the status and the template row
    // stay enabled, as does the panel itself.
    panel->enable(false);
    EXPECT_EQ(enabledStates(*panel, enabledWithTheTab), allDisabled(enabledWithTheTab));
    EXPECT_EQ(enabledStates(*panel, alwaysEnabled + templateRow), alwaysEnabled + templateRow);
    EXPECT_TRUE(panel->isEnabled());
    panel->enable(true);
    EXPECT_EQ(enabledStates(*panel, enabledWithTheTab), enabledWithTheTab);

    // The worker's call touches the button alone.
    panel->enableDisableGenerateFiltersButton(false);
    // filter keeps the entries containing "(disabled)", so exactly the button must be the one
    // listed.
    EXPECT_EQ(enabledStates(*panel, enabledWithTheTab).filter("(disabled)"),
              QStringList({"btnGenerateCustomFilter (disabled)"}));
    // The tab adds the "Status: " prefix to the text it is given.
    panel->setStatus("Finished generating filters");
    EXPECT_EQ(text(*panel, "lblStatus"), "Status: Finished generating filters");
}

TEST_F(CustomTab, GivesTheSelectedRate) {
    // Nothing is recorded, so the tab is disabled; the rate list still works and holds four rates.
    auto panel = shownPanel();
    auto* rates = findControl<platform::ItemEventComboBox>(*panel, "cboSamplingRate");
    EXPECT_EQ(rates->count(), 4);
    const std::pair<const char*, SamplingRate> cases[] = {
        {"88200", SamplingRate::_88200},
        {"96000", SamplingRate::_96000},
        {"48000", SamplingRate::_48000},
        {"44100", SamplingRate::_44100},
    };
    // Rates are chosen one after another from wherever the previous case left the list.
    for (const auto& [rate, expected] : cases) {
        chooseRate(*panel, rate);
        EXPECT_EQ(panel->getSamplingRate(), expected) << rate;
    }
}

// Each slider by key: its value label, its information labels and the entries it writes.
TEST_F(CustomTab, EachSliderWritesItsOwnEntriesAndLabels) {
    using Values = QMap<QString, QString>;
    const struct {
        const char* slider;
        std::vector<Qt::Key> keys;
        Values labels;
        Values entries;
    } cases[] = {
        {"sldLowFrequencyStrength",
         {Qt::Key_End},
         {{"lblLowFrequencyValue", "100 %"},
          {"lblMpLowerWindow", "Min phase lower window: 104448"},
          {"lblEpLowerWindow", "Excess phase lower window: 4352"}},
         {{"MPLowerWindow", "104448"},
          {"MPPFFinalWindow", "104448"},
          {"RTOutWindow", "104448"},
          {"EPLowerWindow", "4352"},
          {"EPPFFinalWindow", "4352"},
          {"ISPELowerWindow", "2176"},
          {"MSFilterDelay", "2176"},
          {"ISPEUpperWindow", "1632"}}},
        // Only the excess-phase entries: the low window and its label stay.
        {"sldLowFrequencyPreEchoControlStrength",
         {Qt::Key_Home},
         {{"lblLowFrequencyPreEchoValue", "0 %"},
          {"lblEpLowerWindow", "Excess phase lower window: 2069"},
          {"lblMpLowerWindow", "Min phase lower window: 33116"}},
         {{"EPLowerWindow", "2069"},
          {"EPPFFinalWindow", "2069"},
          {"ISPELowerWindow", "1034"},
          {"MSFilterDelay", "1034"},
          {"ISPEUpperWindow", "775"}}},
        {"sldMidFrequencyStrength",
         {Qt::Key_Right, Qt::Key_PageUp},
         {{"lblMidFrequencyValue", "44 %"},
          {"lblMpWindowExponent", "Min phase window exponent: 1.16"},
          {"lblRtWindowExponent", "Ringing truncation window exponent: 1.16"}},
         {{"MPWindowExponent", "1.16"}, {"RTWindowExponent", "1.16"}}},
        {"sldMidFrequencyPreEchoControlStrength",
         {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Left, Qt::Key_Left},
         {{"lblMidFrequencyPreEchoValue", "35 %"},
          {"lblEpWindowExponent", "Excess phase window exponent: 1.47"}},
         {{"EPWindowExponent", "1.47"}}},
        {"sldHighFrequencyStrength",
         {Qt::Key_Right},
         {{"lblHighFrequencyValue", "11 %"},
          {"lblMpUpperWindow", "Min phase upper window: 33"},
          {"lblEpUpperWindow", "Excess phase upper window: 33"}},
         {{"MPUpperWindow", "33"},
          {"EPUpperWindow", "33"},
          {"RTUpperWindow", "33"},
          {"RTWindowGap", "33"}}},
        {"sldMaxCorrectionBoost",
         {Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_Right, Qt::Key_Right,
          Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right},
         {{"lblMaxCorrectionBoostValue", "9.25 dB"},
          {"lblPeakLimitingMaxGain", "Peak limiting max gain: 2.9"}},
         {{"PLMaxGain", "2.9"}}},
    };
    // Every case runs on its own freshly built panel, so no slider's keys act on another case's
    // set.
    recordedAt({"44100"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slider);
        auto panel = shownPanel();
        // PageUp and PageDown step by 10, the arrows by 1: for example 33 + 1 + 10 = 44 for the
        // mid slider, 67 − 30 − 2 = 35 for mid pre-echo and 27 + 30 + 8 = 65 for boost.
        pressKeys(findControl<QSlider>(*panel, c.slider), c.keys);
        for (auto it = c.labels.begin(); it != c.labels.end(); ++it) {
            EXPECT_EQ(text(*panel, it.key().toLatin1().constData()), it.value());
        }
        // Every entry the slider does not write keeps the value the start left there.
        Values expected = presetWith(FilterType::soft, SamplingRate::_44100,
                                     {{"MPLowerWindow", "33116"},
                                      {"MPPFFinalWindow", "33116"},
                                      {"RTOutWindow", "33116"},
                                      {"EPLowerWindow", "1379"},
                                      {"EPPFFinalWindow", "1379"},
                                      {"ISPELowerWindow", "689"},
                                      {"MSFilterDelay", "689"},
                                      {"ISPEUpperWindow", "516"}});
        // The slider's own entries replace the start values; all other entries must stay equal.
        for (auto it = c.entries.begin(); it != c.entries.end(); ++it) {
            expected[it.key()] = it.value();
        }
        EXPECT_EQ(valuesOf(*panel->currentEntries()), expected);
    }
}

TEST_F(CustomTab, SlidersWriteAlsoWhileDisabled) {
    // Nothing is recorded, so every slider is disabled and the high slider starts at 0.
    auto panel = shownPanel();
    QSlider* high = findControl<QSlider>(*panel, "sldHighFrequencyStrength");
    ASSERT_FALSE(high->isEnabled());
    // setValue bypasses the disabled state; position 10 still writes 10 + 22 = 32, both to the
    // label and to the entry.
    high->setValue(10);
    EXPECT_EQ(text(*panel, "lblMpUpperWindow"), "Min phase upper window: 32");
    EXPECT_EQ(valuesOf(*panel->currentEntries()).value("RTWindowGap"), "32");
}

TEST_F(CustomTab, ADragWritesEveryPositionOnTheWay) {
    recordedAt({"44100"});
    auto panel = shownPanel();
    QSlider* high = findControl<QSlider>(*panel, "sldHighFrequencyStrength");
    // The soft preset of 44100 puts the high slider at 10.
    ASSERT_EQ(high->value(), 10);
    // What the set holds at each position the slider reports, with the button still down.
    QStringList seen;
    // The panel connected its own handler when it was built, so Qt calls it first, and the set
    // already holds the new value when this lambda records it.
    QObject::connect(high, &QSlider::valueChanged, high, [&](int position) {
        seen.append(QString("%1:%2:%3")
                        .arg(position)
                        .arg(valuesOf(*panel->currentEntries()).value("MPUpperWindow"))
                        .arg(high->isSliderDown() ? "down" : "up"));
    });

    // A style option filled by hand with the slider's range and current value, so that the style
    // reports where the handle and the groove are now.
    QStyleOptionSlider option;
    option.initFrom(high);
    option.orientation = Qt::Horizontal;
    option.minimum = high->minimum();
    option.maximum = high->maximum();
    option.sliderPosition = high->value();
    option.sliderValue = high->value();
    option.subControls = QStyle::SC_SliderHandle;
    const QRect handle =
        high->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, high);
    const QRect groove =
        high->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, high);
    // The handle's travel in pixels from position 10 to each later position, as the style
    // maps them, whatever width the layout gave the slider.
    const int span = groove.width() - handle.width();
    // The pixel offset of a position along the handle's travel, from 0 for the minimum up to span
    // for the maximum.
    const auto pixelOf = [&](int position) {
        return QStyle::sliderPositionFromValue(high->minimum(), high->maximum(), position, span);
    };
    // Pressing on the handle itself grabs it, so the slider reports itself as down, rather than
    // paging towards the click.
    QPoint at = handle.center();
    QTest::mousePress(high, Qt::LeftButton, {}, at);
    for (int position = 11; position <= 20; ++position) {
        // Each move is measured from position 10's pixel, so the handle's centre lands on the spot
        // of that position.
        at.setX(handle.center().x() + pixelOf(position) - pixelOf(10));
        QTest::mouseMove(high, at);
    }
    QTest::mouseRelease(high, Qt::LeftButton, {}, at);

    EXPECT_EQ(high->value(), 20);
    // At least five of the ten moves must report a new position; not every one has to.
    ASSERT_GE(seen.size(), 5) << seen.join(" ").toStdString();
    for (const QString& record : seen) {
        const QStringList parts = record.split(':');
        // For the high slider MPUpperWindow is always position + 22: 11 gives 33, 20 gives 42.
        EXPECT_EQ(parts[1].toInt(), parts[0].toInt() + 22) << record.toStdString();
        EXPECT_EQ(parts[2], "down") << record.toStdString();
    }
    // The release at position 20 leaves 20 + 22 = 42 in both entries that the high slider writes.
    EXPECT_EQ(valuesOf(*panel->currentEntries()).value("MPUpperWindow"), "42");
    EXPECT_EQ(valuesOf(*panel->currentEntries()).value("RTWindowGap"), "42");
}

TEST_F(CustomTab, LoadingASetMovesOnlyTheSlidersWhoseValuesAreNumbers) {
    recordedAt({"44100"});
    auto panel = shownPanel();

    // An empty set: nothing to read, so no slider moves and the set stays empty.
    auto empty = std::make_shared<ConfigurationEntries>();
    // An empty set has no value to read, so every slider stays in place; the empty set still
    // becomes the tab's set.
    panel->loadTemplate(empty);
    EXPECT_EQ(positions(*panel), soft44100Positions);
    EXPECT_EQ(panel->currentEntries(), empty);
    // "(absent)" is how valuesOf shows an entry the set does not hold: no slider handler wrote
    // into the empty set.
    EXPECT_EQ(valuesOf(*empty).value("MPLowerWindow"), "(absent)");

    using EntryNames = ConfigurationEntries::EntryNames;
    const struct {
        const char* what;
        EntryNames entry;
        const char* value;
        std::vector<int> positions;
    } cases[] = {
        // The normal preset of 48000 puts the sliders (low, mid, high, low pre-echo, mid
        // pre-echo, boost) at 36, 33, 26, 47, 67 and 33.
        {"high window not a number", EntryNames::MPUpperWindow, "abc", {36, 33, 10, 47, 67, 33}},
        {"gain blank", EntryNames::PLMaxGain, "", {36, 33, 26, 47, 67, 27}},
        {"low window below the range", EntryNames::MPLowerWindow, "8192", {0, 33, 26, 0, 67, 33}},
        {"gain above the range", EntryNames::PLMaxGain, "5.0", {36, 33, 26, 47, 67, 100}},
        {"excess exponent at the top",
         EntryNames::EPWindowExponent,
         "2.0",
         {36, 33, 26, 47, 0, 33}},
        {"excess window zero", EntryNames::EPLowerWindow, "0", {36, 33, 26, 50, 67, 33}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts again from the soft preset of 44100, so an unmoved slider keeps its
        // soft44100Positions value.
        clickTemplate(*panel, "rdoSoft");
        ASSERT_EQ(positions(*panel), soft44100Positions);
        // The normal preset of 48000 with one entry replaced. A value that is not a number, blank
        // or zero leaves its slider in place, for example the high slider at 10 for "abc" and low
        // pre-echo at 50 for an EPLowerWindow of 0. A value out of the range puts it at the nearer
        // end: 8192 takes both low and low pre-echo to 0, 5.0 takes boost to 100, and 2.0 takes
        // mid pre-echo to 0.
        auto set = std::make_shared<ConfigurationEntries>(FilterType::normal, SamplingRate::_48000);
        set->setValue(c.entry, c.value);
        panel->loadTemplate(set);
        EXPECT_EQ(positions(*panel), c.positions);
        // The tab keeps the very set it was handed.
        EXPECT_EQ(panel->currentEntries(), set);
    }
}

} // namespace
