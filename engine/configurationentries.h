#pragma once

#include "configurationfileentry.h"
#include "filtergeneration.h"

#include <QMutex>
#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

/// The 18 DRC parameters that a custom filter gives DRC explicitly, as name/value pairs
/// whose values are text, ready for DRC's command line. Built empty or from the preset of
/// a filter type at a sample rate.
///
/// The custom tab changes values while a custom run reads the same set on its own thread,
/// so every access takes the set's own lock.
class ConfigurationEntries {
public:
    /// Named exactly as the DRC options they set: the name goes onto DRC's command line.
    enum class EntryNames {
        BCInitWindow,
        EPLowerWindow,
        EPUpperWindow,
        EPWindowExponent,
        MPLowerWindow,
        MPUpperWindow,
        MPWindowExponent,
        RTLowerWindow,
        RTUpperWindow,
        RTWindowExponent,
        MPPFFinalWindow,
        EPPFFinalWindow,
        ISPELowerWindow,
        ISPEUpperWindow,
        RTWindowGap,
        RTOutWindow,
        MSFilterDelay,
        PLMaxGain
    };
    static constexpr std::size_t entryCount = 18;
    /// Every constant, in ordinal order.
    static const std::array<EntryNames, entryCount> allEntryNames;
    /// One value per constant, indexed by the constant's ordinal.
    using Values = std::array<std::optional<QString>, entryCount>;

    /// Every value absent.
    ConfigurationEntries();
    /// The preset of the type at the rate; erb has none and leaves every value absent
    /// without looking at the rate. Throws std::invalid_argument when any other type
    /// comes without a rate.
    ConfigurationEntries(FilterType type, std::optional<SamplingRate> rate);

    // A set is shared by reference between the tab and a running worker, never copied.
    ConfigurationEntries(const ConfigurationEntries&) = delete;
    ConfigurationEntries& operator=(const ConfigurationEntries&) = delete;

    std::optional<QString> getValue(EntryNames name) const;
    /// Stores the text unchanged: never parsed, checked, trimmed or reformatted.
    void setValue(EntryNames name, const QString& value);

    /// All 18 values read under one hold of the lock, so that one DRC command line never
    /// mixes values from before and after a slider change.
    Values getValues() const;

    /// The constant's name as written, which is also the DRC option's name.
    static QString entryName(EntryNames name);
    /// Every constant in the order DRC's command line takes them: ascending character
    /// order of their names.
    static const std::array<EntryNames, entryCount>& commandLineOrder();

private:
    void createEntries();
    void setPreset(FilterType type, SamplingRate rate);
    /// The position of the first entry whose name matches ignoring letter case; the
    /// caller holds the lock.
    std::optional<std::size_t> findEntry(EntryNames name) const;

    mutable QMutex mutex;
    std::vector<ConfigurationFileEntry> entries;
};
