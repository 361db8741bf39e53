#pragma once

#include <QString>

#include <optional>

/// Numbers as this program writes them into files and command lines.
namespace numbertext {

/// The shortest fixed-notation text that reads back to the same double, always with a
/// fractional part: -30.0, 1.25, 0.001.
QString fromDouble(double value);

/// As fromDouble, for a single-precision value (shortest text for the float itself).
QString fromFloat(float value);

/// Nearest whole number with halves going up: floor(x + 0.5), so -2.5 gives -2.
/// Beyond the range of long long the result is its nearer end; NaN gives 0.
long long nearestWhole(double value);

/// The whole part of a value, its fraction dropped toward zero: 99.9 gives 99, -0.5 gives 0.
/// Beyond the range of long long the result is its nearer end; NaN gives 0.
long long dropFraction(double value);

/// Whether dropFraction gives the value's own whole part, not a range end: what a
/// frequency must be to be written to the target points file.
bool isConvertible(double value);

/// A decimal number read as Java's parsers read one: characters with codes up to 32 at both
/// ends ignored, then an optional sign and digits with an optional fraction and exponent,
/// or "NaN" or "Infinity"; too large a magnitude gives an infinity, too small one 0.
/// Absent for anything else (other spellings of infinity, hexadecimal, a decimal comma).
std::optional<double> parseDouble(const QString& text);

/// As parseDouble, rounded straight to single precision as Java's parseFloat rounds.
std::optional<float> parseFloat(const QString& text);

} // namespace numbertext
