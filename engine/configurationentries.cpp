#include "configurationentries.h"

#include <QMutexLocker>

#include <stdexcept>

using EntryNames = ConfigurationEntries::EntryNames;

const std::array<EntryNames, ConfigurationEntries::entryCount> ConfigurationEntries::allEntryNames{
    EntryNames::BCInitWindow,     EntryNames::EPLowerWindow,   EntryNames::EPUpperWindow,
    EntryNames::EPWindowExponent, EntryNames::MPLowerWindow,   EntryNames::MPUpperWindow,
    EntryNames::MPWindowExponent, EntryNames::RTLowerWindow,   EntryNames::RTUpperWindow,
    EntryNames::RTWindowExponent, EntryNames::MPPFFinalWindow, EntryNames::EPPFFinalWindow,
    EntryNames::ISPELowerWindow,  EntryNames::ISPEUpperWindow, EntryNames::RTWindowGap,
    EntryNames::RTOutWindow,      EntryNames::MSFilterDelay,   EntryNames::PLMaxGain};

namespace {

/// The values in which the presets differ. The other parameters of a preset repeat these
/// (DRC's own configurations keep them equal), except BCInitWindow, which follows the
/// rate, and PLMaxGain, which follows the type.
struct Preset {
    const char* epLowerWindow;   // also EPPFFinalWindow
    const char* upperWindow;     // EPUpperWindow, MPUpperWindow, RTUpperWindow, RTWindowGap
    const char* mpLowerWindow;   // also RTLowerWindow, MPPFFinalWindow, RTOutWindow
    const char* ispeLowerWindow; // also MSFilterDelay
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

} // namespace

QString ConfigurationEntries::entryName(EntryNames name) {
    switch (name) {
    case EntryNames::BCInitWindow:
        return QStringLiteral("BCInitWindow");
    case EntryNames::EPLowerWindow:
        return QStringLiteral("EPLowerWindow");
    case EntryNames::EPUpperWindow:
        return QStringLiteral("EPUpperWindow");
    case EntryNames::EPWindowExponent:
        return QStringLiteral("EPWindowExponent");
    case EntryNames::MPLowerWindow:
        return QStringLiteral("MPLowerWindow");
    case EntryNames::MPUpperWindow:
        return QStringLiteral("MPUpperWindow");
    case EntryNames::MPWindowExponent:
        return QStringLiteral("MPWindowExponent");
    case EntryNames::RTLowerWindow:
        return QStringLiteral("RTLowerWindow");
    case EntryNames::RTUpperWindow:
        return QStringLiteral("RTUpperWindow");
    case EntryNames::RTWindowExponent:
        return QStringLiteral("RTWindowExponent");
    case EntryNames::MPPFFinalWindow:
        return QStringLiteral("MPPFFinalWindow");
    case EntryNames::EPPFFinalWindow:
        return QStringLiteral("EPPFFinalWindow");
    case EntryNames::ISPELowerWindow:
        return QStringLiteral("ISPELowerWindow");
    case EntryNames::ISPEUpperWindow:
        return QStringLiteral("ISPEUpperWindow");
    case EntryNames::RTWindowGap:
        return QStringLiteral("RTWindowGap");
    case EntryNames::RTOutWindow:
        return QStringLiteral("RTOutWindow");
    case EntryNames::MSFilterDelay:
        return QStringLiteral("MSFilterDelay");
    case EntryNames::PLMaxGain:
        return QStringLiteral("PLMaxGain");
    }
    return {};
}

ConfigurationEntries::ConfigurationEntries() {
    createEntries();
}

ConfigurationEntries::ConfigurationEntries(FilterType type, std::optional<SamplingRate> rate) {
    createEntries();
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
    // The order of the list is arbitrary: every access goes by name.
    entries.clear();
    for (const EntryNames name :
         {EntryNames::MPLowerWindow, EntryNames::MPUpperWindow, EntryNames::MPWindowExponent,
          EntryNames::EPLowerWindow, EntryNames::EPUpperWindow, EntryNames::EPWindowExponent,
          EntryNames::RTLowerWindow, EntryNames::RTUpperWindow, EntryNames::RTWindowExponent,
          EntryNames::BCInitWindow, EntryNames::MPPFFinalWindow, EntryNames::RTOutWindow,
          EntryNames::EPPFFinalWindow, EntryNames::ISPELowerWindow, EntryNames::MSFilterDelay,
          EntryNames::ISPEUpperWindow, EntryNames::RTWindowGap, EntryNames::PLMaxGain}) {
        entries.emplace_back(entryName(name));
    }
}

void ConfigurationEntries::setPreset(FilterType type, SamplingRate rate) {
    const Preset& preset = presets[presetRow(type)][presetColumn(rate)];
    const bool highRate = rate == SamplingRate::_88200 || rate == SamplingRate::_96000;
    const bool gentle = type == FilterType::minimal || type == FilterType::soft;
    const auto set = [this](std::initializer_list<EntryNames> names, const char* text) {
        for (const EntryNames name : names) {
            setValue(name, QString::fromLatin1(text));
        }
    };
    set({EntryNames::BCInitWindow}, highRate ? "262144" : "131072");
    set({EntryNames::EPLowerWindow, EntryNames::EPPFFinalWindow}, preset.epLowerWindow);
    set({EntryNames::EPUpperWindow, EntryNames::MPUpperWindow, EntryNames::RTUpperWindow,
         EntryNames::RTWindowGap},
        preset.upperWindow);
    set({EntryNames::EPWindowExponent, EntryNames::MPWindowExponent, EntryNames::RTWindowExponent},
        "1.0");
    set({EntryNames::MPLowerWindow, EntryNames::RTLowerWindow, EntryNames::MPPFFinalWindow,
         EntryNames::RTOutWindow},
        preset.mpLowerWindow);
    set({EntryNames::ISPELowerWindow, EntryNames::MSFilterDelay}, preset.ispeLowerWindow);
    set({EntryNames::ISPEUpperWindow}, preset.ispeUpperWindow);
    set({EntryNames::PLMaxGain}, gentle ? "1.8" : "2.0");
}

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
    return at ? entries[*at].getValue() : std::nullopt;
}

void ConfigurationEntries::setValue(EntryNames name, const QString& value) {
    QMutexLocker lock(&mutex);
    if (const std::optional<std::size_t> at = findEntry(name)) {
        entries[*at].setValue(value);
    }
}

ConfigurationEntries::Values ConfigurationEntries::getValues() const {
    QMutexLocker lock(&mutex);
    Values values;
    for (std::size_t i = 0; i < entryCount; ++i) {
        if (const std::optional<std::size_t> at = findEntry(allEntryNames[i])) {
            values[i] = entries[*at].getValue();
        }
    }
    return values;
}
