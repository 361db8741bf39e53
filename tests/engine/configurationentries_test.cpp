/*
 * Checks the values that ConfigurationEntries builds from a filter type and a sampling rate, and
 * checks that the empty set and erb hold none. It also checks that values set by hand come back
 * exactly as stored. Preset values are read through getValue, which returns an optional string.
 * valueText turns an absent value into a marker that no preset produces, so a missing entry shows
 * up in a failure message instead of passing as empty text. Values are compared as text and
 * converted to int only where a relation is arithmetic, and every loop runs over allEntryNames.
 */
#include "configurationentries.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <stdexcept>

using EntryNames = ConfigurationEntries::EntryNames;

namespace {

// The four types that carry presets. erb is left out because it holds no values.
const FilterType presetTypes[] = {FilterType::minimal, FilterType::soft, FilterType::normal,
                                  FilterType::strong};

QString valueText(const ConfigurationEntries& set, EntryNames name) {
    return set.getValue(name).value_or(QStringLiteral("<absent>"));
}

} // namespace

TEST(ConfigurationEntries, PresetsKeepDrcsRelationsBetweenParameters) {
    const auto text = [](const ConfigurationEntries& set, EntryNames name) {
        return valueText(set, name);
    };
    const auto number = [&](const ConfigurationEntries& set, EntryNames name) {
        return text(set, name).toInt();
    };
    for (const FilterType type : presetTypes) {
        for (const SamplingRate rate : allSamplingRates) {
            SCOPED_TRACE(filterTypeName(type).toStdString() + " " +
                         samplingRateText(rate).toStdString());
            const ConfigurationEntries set(type, rate);
            // The rate's text is the rate in hertz, so hz is 44100, 48000, 88200 or 96000, and
            // highRate picks the last two.
            const int hz = samplingRateText(rate).toInt();
            const bool highRate = hz > 48000;
            // The four long windows share one value. For soft at 44100 each of them is 32768.
            const QString mpLower = text(set, EntryNames::MPLowerWindow);
            for (const EntryNames same : {EntryNames::RTLowerWindow, EntryNames::MPPFFinalWindow,
                                          EntryNames::RTOutWindow}) {
                EXPECT_EQ(text(set, same), mpLower);
            }
            if (type == FilterType::minimal) {
                // For minimal the value is half the rate, 22050 at 44100; for normal it is the
                // rate itself, 48000 at 48000.
                EXPECT_EQ(number(set, EntryNames::MPLowerWindow), hz / 2);
            }
            if (type == FilterType::normal) {
                EXPECT_EQ(number(set, EntryNames::MPLowerWindow), hz);
            }
            EXPECT_EQ(text(set, EntryNames::EPPFFinalWindow), text(set, EntryNames::EPLowerWindow));
            EXPECT_EQ(text(set, EntryNames::MSFilterDelay), text(set, EntryNames::ISPELowerWindow));
            // The pre-echo lower window is twice the ISPE lower window, for example 683 and 1366
            // for soft at 44100. MSFilterDelay equals ISPELowerWindow.
            EXPECT_EQ(2 * number(set, EntryNames::ISPELowerWindow),
                      number(set, EntryNames::EPLowerWindow));
            for (const EntryNames same :
                 {EntryNames::EPUpperWindow, EntryNames::RTUpperWindow, EntryNames::RTWindowGap}) {
                EXPECT_EQ(text(set, same), text(set, EntryNames::MPUpperWindow));
            }
            for (const EntryNames exponent :
                 {EntryNames::EPWindowExponent, EntryNames::MPWindowExponent,
                  EntryNames::RTWindowExponent}) {
                // Exponents are compared as text, so a value of "1" would fail this check.
                EXPECT_EQ(text(set, exponent), "1.0");
            }
            const bool gentle = type == FilterType::minimal || type == FilterType::soft;
            // minimal and soft cap the gain at 1.8, while normal and strong cap it at 2.0. The
            // initial window doubles, from 131072 to 262144, above 48000.
            EXPECT_EQ(text(set, EntryNames::PLMaxGain), gentle ? "1.8" : "2.0");
            EXPECT_EQ(text(set, EntryNames::BCInitWindow), highRate ? "262144" : "131072");
        }
    }
}

// Within a type the high rates double the low ones, except the two values of normal that
// DRC's configurations round differently.
TEST(ConfigurationEntries, HighRatePresetsDoubleTheLowRatesExceptNormalsIspeUpperWindow) {
    // Each low rate is paired with its double.
    const std::pair<SamplingRate, SamplingRate> pairs[] = {
        {SamplingRate::_44100, SamplingRate::_88200}, {SamplingRate::_48000, SamplingRate::_96000}};
    for (const FilterType type : presetTypes) {
        for (const auto& [low, high] : pairs) {
            const ConfigurationEntries lowSet(type, low);
            const ConfigurationEntries highSet(type, high);
            for (const EntryNames name : ConfigurationEntries::allEntryNames) {
                const QString lowText = valueText(lowSet, name);
                // Decimal values such as the exponents and PLMaxGain do not scale with the rate.
                // toInt would return 0 for them, so they are skipped.
                if (lowText.contains('.')) {
                    continue;
                }
                const bool exception =
                    type == FilterType::normal && name == EntryNames::ISPEUpperWindow;
                // normal's ISPEUpperWindow ends up one above double: 688 at 44100 gives 1377 at
                // 88200, and 766 at 48000 gives 1533 at 96000.
                EXPECT_EQ(valueText(highSet, name).toInt() - 2 * lowText.toInt(), exception ? 1 : 0)
                    << ConfigurationEntries::entryName(name).toStdString() << " of "
                    << filterTypeName(type).toStdString();
            }
        }
    }
}

TEST(ConfigurationEntries, ErbAndTheEmptySetHoldNoValues) {
    const ConfigurationEntries empty;
    // erb holds no values whether or not it has a rate, so unlike the presets it accepts a missing
    // rate.
    const ConfigurationEntries erbWithoutRate(FilterType::erb, std::nullopt);
    const ConfigurationEntries erbWithRate(FilterType::erb, SamplingRate::_96000);
    for (const ConfigurationEntries* set : {&empty, &erbWithoutRate, &erbWithRate}) {
        for (const EntryNames name : ConfigurationEntries::allEntryNames) {
            EXPECT_FALSE(set->getValue(name).has_value());
        }
    }
}

TEST(ConfigurationEntries, APresetWithoutARateIsRefused) {
    for (const FilterType type : presetTypes) {
        // Every preset type needs a rate; passing nullopt must throw std::invalid_argument.
        EXPECT_THROW(ConfigurationEntries(type, std::nullopt), std::invalid_argument)
            << filterTypeName(type).toStdString();
    }
}

TEST(ConfigurationEntries, ValuesComeBackExactlyAsStoredAndOnlyWhereStored) {
    ConfigurationEntries set;
    set.setValue(EntryNames::PLMaxGain, QStringLiteral("2.5"));
    // Stored text is neither trimmed nor normalized, so the spaces around 1.0 come back unchanged.
    set.setValue(EntryNames::EPWindowExponent, QStringLiteral(" 1.0 "));
    set.setValue(EntryNames::RTWindowExponent, QStringLiteral("1.0"));
    const ConfigurationEntries::Values values = set.getValues();
    for (const EntryNames name : ConfigurationEntries::allEntryNames) {
        const std::optional<QString> value = set.getValue(name);
        // getValues is indexed by the enum's integer value and holds the same optionals that
        // getValue returns.
        EXPECT_EQ(values[static_cast<std::size_t>(name)], value);
        switch (name) {
        case EntryNames::PLMaxGain:
            EXPECT_EQ(value, "2.5");
            break;
        case EntryNames::EPWindowExponent:
            EXPECT_EQ(value, " 1.0 ");
            break;
        case EntryNames::RTWindowExponent:
            EXPECT_EQ(value, "1.0");
            break;
        default:
            EXPECT_FALSE(value.has_value()) << ConfigurationEntries::entryName(name).toStdString();
        }
    }
}

TEST(ConfigurationEntries, SetsOfTheSamePresetAreIndependent) {
    ConfigurationEntries first(FilterType::strong, SamplingRate::_48000);
    const ConfigurationEntries second(FilterType::strong, SamplingRate::_48000);
    // Changing one set leaves another set built from the same preset at its preset value of 817.
    first.setValue(EntryNames::ISPEUpperWindow, QStringLiteral("900"));
    EXPECT_EQ(first.getValue(EntryNames::ISPEUpperWindow), "900");
    EXPECT_EQ(second.getValue(EntryNames::ISPEUpperWindow), "817");
}
