#include "numbertext.h"

#include "textfile.h"

#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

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

// The power of ten of the first significant digit of a decimal text that holds one ("0.05"
// gives -2, "120e-5" gives -3), saturating far beyond any type's range. A number out of a
// type's range is too large exactly when this is positive: neither the exponent's sign nor
// the digits alone tell, as "1" followed by 400 zeros and "e-5" shows.
long long leadingDigitPower(const std::string& digits) {
    const std::size_t exponentAt = digits.find_first_of("eE");
    const std::string mantissa = digits.substr(0, exponentAt);
    long long exponent = 0;
    if (exponentAt != std::string::npos) {
        constexpr long long bound = 1LL << 40; // no number of digits reaches this
        std::size_t i = exponentAt + 1;
        const bool negative = digits[i] == '-';
        if (digits[i] == '-' || digits[i] == '+') {
            ++i;
        }
        for (; i < digits.size(); ++i) {
            exponent = std::min(exponent * 10 + (digits[i] - '0'), bound);
        }
        exponent = negative ? -exponent : exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string::npos) {
        return std::numeric_limits<long long>::min(); // zero is as small as it gets
    }
    const long long place = first < point ? static_cast<long long>(point - first - 1)
                                          : -static_cast<long long>(first - point);
    return exponent + place;
}

template <typename T> std::optional<T> parseDecimal(const QString& text) {
    static const QRegularExpression grammar(QStringLiteral(
        "^([+-]?)(?:(NaN)|(Infinity)|((?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE]([+-]?)[0-9]+)?))$"));
    const QRegularExpressionMatch match = grammar.match(platform::trimmedText(text));
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const bool negative = match.captured(1) == QLatin1String("-");
    if (match.hasCaptured(2)) {
        return std::numeric_limits<T>::quiet_NaN();
    }
    const T infinity = std::numeric_limits<T>::infinity();
    if (match.hasCaptured(3)) {
        return negative ? -infinity : infinity;
    }
    // from_chars reads the digits whatever the locale says of the decimal point.
    const std::string digits = match.captured(4).toStdString();
    T value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large for the type is infinite, too small is zero.
        value = leadingDigitPower(digits) > 0 ? infinity : T(0);
    } else if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

} // namespace

std::optional<double> parseDouble(const QString& text) {
    return parseDecimal<double>(text);
}

std::optional<float> parseFloat(const QString& text) {
    return parseDecimal<float>(text);
}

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
