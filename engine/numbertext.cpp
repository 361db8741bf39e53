#include "numbertext.h"

#include <charconv>
#include <cmath>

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

} // namespace

QString fromDouble(double value) {
    return shortestFixed(value);
}

QString fromFloat(float value) {
    return shortestFixed(value);
}

long long nearestWhole(double value) {
    return static_cast<long long>(std::floor(value + 0.5));
}

long long dropFraction(double value) {
    return static_cast<long long>(value);
}

} // namespace numbertext
