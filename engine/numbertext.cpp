#include "numbertext.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace numbertext {

namespace {

template <typename T> QString shortestFixed(T value) {
    // 10 million is the largest magnitude the program writes; 400 characters cover
    // any float or double in fixed notation anyway.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    if (std::isfinite(value) && !text.contains(QLatin1Char('.'))) {
        text += QStringLiteral(".0");
    }
    return text;
}

// A whole-valued double as a long long. Out of range it saturates and NaN gives 0,
// where a plain cast would be undefined.
long long saturated(double whole) {
    constexpr double limit = 0x1p63; // -2^63 is the least long long; 2^63 is past the most
    if (std::isnan(whole)) {
        return 0;
    }
    if (whole >= limit) {
        return std::numeric_limits<long long>::max();
    }
    if (whole < -limit) {
        return std::numeric_limits<long long>::min();
    }
    return static_cast<long long>(whole);
}

} // namespace

QString fromDouble(double value) {
    return shortestFixed(value);
}

QString fromFloat(float value) {
    return shortestFixed(value);
}

long long nearestWhole(double value) {
    return saturated(std::floor(value + 0.5));
}

long long dropFraction(double value) {
    return saturated(std::trunc(value));
}

bool isConvertible(double value) {
    return std::isfinite(value) && std::trunc(value) >= -0x1p63 && std::trunc(value) < 0x1p63;
}

} // namespace numbertext
