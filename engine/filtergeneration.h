#pragma once

#include <QString>

#include <array>

/// The standard DRC filter types, in the order a standard run processes them.
enum class FilterType { erb, minimal, soft, normal, strong };

/// The four supported sample rates; a run otherwise carries its rate as decimal text.
enum class SamplingRate { _44100, _48000, _88200, _96000 };

inline constexpr std::array<FilterType, 5> allFilterTypes{
    FilterType::erb, FilterType::minimal, FilterType::soft, FilterType::normal, FilterType::strong};

inline constexpr std::array<SamplingRate, 4> allSamplingRates{
    SamplingRate::_44100, SamplingRate::_48000, SamplingRate::_88200, SamplingRate::_96000};

/// The name as written ("erb"), as DRC configuration, batch and log file names carry it.
QString filterTypeName(FilterType type);

/// The name in capitals ("ERB"), as filter and WAV file names carry it.
QString filterTypeTag(FilterType type);

/// The rate in hertz as decimal text ("44100").
QString samplingRateText(SamplingRate rate);
