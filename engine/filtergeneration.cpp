/*
 * Turns filter types and sampling rates into their text forms: the lower-case name, that name in
 * capitals, and the rate in hertz as digits.
 */
#include "filtergeneration.h"

QString filterTypeName(FilterType type) {
    switch (type) {
    case FilterType::erb:
        return QStringLiteral("erb");
    case FilterType::minimal:
        return QStringLiteral("minimal");
    case FilterType::soft:
        return QStringLiteral("soft");
    case FilterType::normal:
        return QStringLiteral("normal");
    case FilterType::strong:
        return QStringLiteral("strong");
    }
    // Reached only for a value matching no enumerator, such as one cast from an integer; it yields
    // an empty QString.
    return {};
}

QString filterTypeTag(FilterType type) {
    return filterTypeName(type).toUpper();
}

QString samplingRateText(SamplingRate rate) {
    switch (rate) {
    case SamplingRate::_44100:
        return QStringLiteral("44100");
    case SamplingRate::_48000:
        return QStringLiteral("48000");
    case SamplingRate::_88200:
        return QStringLiteral("88200");
    case SamplingRate::_96000:
        return QStringLiteral("96000");
    }
    return {};
}
