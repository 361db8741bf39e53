/*
 * Keeps the 18 DRC parameters as a list of named entries and fills their values from a preset
 * chosen by filter type and sample rate. One table gives each parameter its DRC option name, its
 * place in the list and the preset field it draws from. The ordinal order, the list order and the
 * command-line order are all sorted from that table. Values are read and written by name through a
 * case-insensitive search of the list, under the object's mutex.
 */
#include "configurationentries.h"

#include <QMutexLocker>

#include <algorithm>
#include <cstring>
#include <iterator>

#include <stdexcept>

using EntryNames = ConfigurationEntries::EntryNames;

namespace {

/// Where a preset takes a parameter's value from.
enum class PresetValue {
    InitWindow, ///< follows the rate alone
    EpLowerWindow,
    UpperWindow,
    WindowExponent, ///< "1.0" everywhere
    MpLowerWindow,
    IspeLowerWindow,
    IspeUpperWindow,
    MaxGain, ///< follows the type alone
};

struct Parameter {
    EntryNames name;
    const char* option;    ///< DRC's option name, which is also the constant's name
    // The 18 places run from 0 to 17, each used once.
    std::size_t listPlace; ///< where the set's list holds its entry
    PresetValue preset;
};

// The one table of the 18 parameters, in ordinal order; every other order is derived from it.
constexpr Parameter parameters[] = {
    {EntryNames::BCInitWindow, "BCInitWindow", 9, PresetValue::InitWindow},
    {EntryNames::EPLowerWindow, "EPLowerWindow", 3, PresetValue::EpLowerWindow},
    {EntryNames::EPUpperWindow, "EPUpperWindow", 4, PresetValue::UpperWindow},
    {EntryNames::EPWindowExponent, "EPWindowExponent", 5, PresetValue::WindowExponent},
    {EntryNames::MPLowerWindow, "MPLowerWindow", 0, PresetValue::MpLowerWindow},
    {EntryNames::MPUpperWindow, "MPUpperWindow", 1, PresetValue::UpperWindow},
    {EntryNames::MPWindowExponent, "MPWindowExponent", 2, PresetValue::WindowExponent},
    {EntryNames::RTLowerWindow, "RTLowerWindow", 6, PresetValue::MpLowerWindow},
    {EntryNames::RTUpperWindow, "RTUpperWindow", 7, PresetValue::UpperWindow},
    {EntryNames::RTWindowExponent, "RTWindowExponent", 8, PresetValue::WindowExponent},
    {EntryNames::MPPFFinalWindow, "MPPFFinalWindow", 10, PresetValue::MpLowerWindow},
    {EntryNames::EPPFFinalWindow, "EPPFFinalWindow", 12, PresetValue::EpLowerWindow},
    {EntryNames::ISPELowerWindow, "ISPELowerWindow", 13, PresetValue::IspeLowerWindow},
    {EntryNames::ISPEUpperWindow, "ISPEUpperWindow", 15, PresetValue::IspeUpperWindow},
    {EntryNames::RTWindowGap, "RTWindowGap", 16, PresetValue::UpperWindow},
    {EntryNames::RTOutWindow, "RTOutWindow", 11, PresetValue::MpLowerWindow},
    {EntryNames::MSFilterDelay, "MSFilterDelay", 14, PresetValue::IspeLowerWindow},
    {EntryNames::PLMaxGain, "PLMaxGain", 17, PresetValue::MaxGain},
};
static_assert(std::size(parameters) == ConfigurationEntries::entryCount);

// parameter() indexes the table by a constant's ordinal, which is right only while row i holds the
// constant whose ordinal is i; this check makes a reordered row a compile error.
constexpr bool inOrdinalOrder() {
    for (std::size_t i = 0; i < std::size(parameters); ++i) {
        if (static_cast<std::size_t>(parameters[i].name) != i) {
            return false;
        }
    }
    return true;
}
static_assert(inOrdinalOrder(), "the table is indexed by the constants' ordinals");

const Parameter& parameter(EntryNames name) {
    return parameters[static_cast<std::size_t>(name)];
}

/// The values in which the presets differ; the rest follows from PresetValue.
struct Preset {
    // In every cell epLowerWindow is twice ispeLowerWindow, for example 1836 and 918 for normal at
    // 44100.
    const char* epLowerWindow;
    const char* upperWindow;
    const char* mpLowerWindow;
    const char* ispeLowerWindow;
    const char* ispeUpperWindow; // taken as it stands, not computed from the others
};

// Rows: minimal, soft, normal, strong; columns: 44100, 48000, 88200, 96000.
constexpr Preset presets[4][4] = {
    {{"918", "22", "22050", "459", "344"},
     {"998", "24", "24000", "499", "374"},
     {"1836", "44", "44100", "918", "688"},
     {"1996", "48", "48000", "998", "748"}},
    {{"1366", "32", "32768", "683", "512"},
     {"1488", "34", "35520", "744", "558"},
     {"2732", "64", "65536", "1366", "1024"},
     {"2976", "68", "71040", "1488", "1116"}},
    {{"1836", "44", "44100", "918", "688"},
     {"2044", "48", "48000", "1022", "766"},
     {"3672", "88", "88200", "1836", "1377"},
     {"4088", "96", "96000", "2044", "1533"}},
    {{"2000", "48", "48000", "1000", "750"},
     {"2178", "52", "52224", "1089", "817"},
     {"4000", "96", "96000", "2000", "1500"},
     {"4356", "104", "104448", "2178", "1634"}},
};

// erb falls out of the switch to the throw, so any preset lookup for erb throws.
int presetRow(FilterType type) {
    switch (type) {
    case FilterType::minimal:
        return 0;
    case FilterType::soft:
        return 1;
    case FilterType::normal:
        return 2;
    case FilterType::strong:
        return 3;
    case FilterType::erb:
        break;
    }
    throw std::invalid_argument("The erb filter type has no DRC parameter preset");
}

// A value outside the four enumerators falls through to the throw.
int presetColumn(SamplingRate rate) {
    switch (rate) {
    case SamplingRate::_44100:
        return 0;
    case SamplingRate::_48000:
        return 1;
    case SamplingRate::_88200:
        return 2;
    case SamplingRate::_96000:
        return 3;
    }
    throw std::invalid_argument("Unknown sample rate");
}

// The row and column are looked up before the switch, so even the fields that ignore the table,
// such as InitWindow, throw for erb. Traced: UpperWindow for strong at 48000 is "52", MaxGain for
// soft is "1.8", and InitWindow at 88200 is "262144".
const char* presetValue(PresetValue source, FilterType type, SamplingRate rate) {
    const Preset& preset = presets[presetRow(type)][presetColumn(rate)];
    switch (source) {
    case PresetValue::InitWindow:
        return rate == SamplingRate::_88200 || rate == SamplingRate::_96000 ? "262144" : "131072";
    case PresetValue::EpLowerWindow:
        return preset.epLowerWindow;
    case PresetValue::UpperWindow:
        return preset.upperWindow;
    case PresetValue::WindowExponent:
        return "1.0";
    case PresetValue::MpLowerWindow:
        return preset.mpLowerWindow;
    case PresetValue::IspeLowerWindow:
        return preset.ispeLowerWindow;
    case PresetValue::IspeUpperWindow:
        return preset.ispeUpperWindow;
    case PresetValue::MaxGain:
        return type == FilterType::minimal || type == FilterType::soft ? "1.8" : "2.0";
    }
    return "";
}

// The table's own order, which is the constants' ordinal order (checked above).
constexpr std::array<EntryNames, ConfigurationEntries::entryCount> tableOrder() {
    std::array<EntryNames, ConfigurationEntries::entryCount> names{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = parameters[i].name;
    }
    return names;
}

// std::sort is not stable, but option names and list places are each distinct, so the result is
// the same on every run.
template <typename Less>
std::array<EntryNames, ConfigurationEntries::entryCount> sortedBy(Less less) {
    std::array<EntryNames, ConfigurationEntries::entryCount> names = tableOrder();
    std::sort(names.begin(), names.end(),
              [&](EntryNames a, EntryNames b) { return less(parameter(a), parameter(b)); });
    return names;
}

} // namespace

const std::array<EntryNames, ConfigurationEntries::entryCount> ConfigurationEntries::allEntryNames =
    tableOrder();

// Built once, on the first call. strcmp compares bytes, so "RTWindowExponent" comes before
// "RTWindowGap" and "MPUpperWindow" before "MSFilterDelay"; the order starts "BCInitWindow",
// "EPLowerWindow", "EPPFFinalWindow".
const std::array<EntryNames, ConfigurationEntries::entryCount>&
ConfigurationEntries::commandLineOrder() {
    // DRC's options in ascending character order of their names.
    static const auto order = sortedBy(
        [](const Parameter& a, const Parameter& b) { return std::strcmp(a.option, b.option) < 0; });
    return order;
}

QString ConfigurationEntries::entryName(EntryNames name) {
    return QString::fromLatin1(parameter(name).option);
}

// Only the names: no preset is applied.
ConfigurationEntries::ConfigurationEntries() {
    createEntries();
}

ConfigurationEntries::ConfigurationEntries(FilterType type, std::optional<SamplingRate> rate) {
    createEntries();
    // erb has no preset, so it needs no rate and its entries stay as created.
    if (type == FilterType::erb) {
        return;
    }
    if (!rate) {
        throw std::invalid_argument(
            ("The " + filterTypeName(type) + " DRC parameter preset needs a sample rate")
                .toStdString());
    }
    setPreset(type, *rate);
}

void ConfigurationEntries::createEntries() {
    // Nothing depends on the order of the list: every access goes by name.
    static const auto listOrder =
        sortedBy([](const Parameter& a, const Parameter& b) { return a.listPlace < b.listPlace; });
    // Cleared first, so a second call rebuilds the list instead of adding 18 more entries.
    entries.clear();
    for (const EntryNames name : listOrder) {
        entries.emplace_back(entryName(name));
    }
}

void ConfigurationEntries::setPreset(FilterType type, SamplingRate rate) {
    // Walks every row of the table, so all 18 values are set; the mutex is taken inside each
    // setValue, not around the loop. For erb the first presetValue already throws, before any
    // value changes.
    for (const Parameter& p : parameters) {
        setValue(p.name, QString::fromLatin1(presetValue(p.preset, type, rate)));
    }
}

// Locks nothing, so getValue, setValue and getValues call it while they hold the mutex, getValues
// many times under one lock. The first entry whose name matches, ignoring case, wins.
std::optional<std::size_t> ConfigurationEntries::findEntry(EntryNames name) const {
    const QString wanted = entryName(name);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].getName().compare(wanted, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<QString> ConfigurationEntries::getValue(EntryNames name) const {
    QMutexLocker lock(&mutex);
    const std::optional<std::size_t> at = findEntry(name);
    // Gives whatever the entry holds, or nullopt when no entry has that name.
    return at ? entries[*at].getValue() : std::nullopt;
}

void ConfigurationEntries::setValue(EntryNames name, const QString& value) {
    QMutexLocker lock(&mutex);
    if (const std::optional<std::size_t> at = findEntry(name)) {
        // A name with no entry is ignored without error.
        entries[*at].setValue(value);
    }
}

ConfigurationEntries::Values ConfigurationEntries::getValues() const {
    // One lock for the whole loop, so the values come from a single moment. Slot i holds the
    // constant with ordinal i, since allEntryNames is in ordinal order.
    QMutexLocker lock(&mutex);
    Values values;
    for (std::size_t i = 0; i < entryCount; ++i) {
        if (const std::optional<std::size_t> at = findEntry(allEntryNames[i])) {
            values[i] = entries[*at].getValue();
        }
    }
    return values;
}
