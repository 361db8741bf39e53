/*
 * Turns slider positions 0 to 100 into DRC parameter values by straight-line interpolation between
 * fixed bounds, and stored parameter texts back into positions. Forward values are rounded by
 * nearest, or by inSteps to hundredths or tenths. Inverse mappings first read the text through
 * parseValue and yield no position when it is absent or not a finite number. The remaining
 * functions build label strings. Nothing is shared between calls but the constant bounds.
 */
#include "customslidermappings.h"

#include "numbertext.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace customsliders {

namespace {

// Bounds of the forward mappings (position 0 gives lower, 100 gives upper) and of the
// inverse mappings (lower and span).
constexpr float lowLower = 16384.0F;
constexpr float lowUpper = 104448.0F;
constexpr float divisorLower = 16.0F;
constexpr float divisorUpper = 32.0F;
constexpr float exponentLower = 0.5F;
constexpr float exponentUpper = 2.0F;
constexpr float highLower = 22.0F;
constexpr float highUpper = 122.0F;
constexpr float gainLower = 1.0F;
constexpr float gainUpper = 4.0F;

// A value computed in hundredths (or tenths) and made whole, back in single precision.
float inSteps(float value, float stepsPerUnit) {
    // Scaling before rounding removes single-precision noise: 2.5000002 in tenths is 25.000002,
    // which nearest makes 25, giving back 2.5.
    const float scaled = value * stepsPerUnit;
    return static_cast<float>(nearest(scaled)) / stepsPerUnit;
}

} // namespace

// Worked cases: 3.4 gives 3, 3.5 gives 4, -2.5 gives -2; positive infinity reaches the upper
// saturation branch.
int nearest(float x) {
    const float sum = x + 0.5F;
    const float whole = std::floor(sum);
    if (std::isnan(whole)) {
        return 0;
    }
    // 2^31 is exactly representable; anything at or beyond it does not fit an int.
    constexpr float limit = 2147483648.0F;
    if (whole >= limit) {
        return std::numeric_limits<int>::max();
    }
    if (whole < -limit) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(whole);
}

// With the high bounds 22 and 122, the span is 100 and the step is 1, so position 10 gives 1 * 10
// + 22 = 32. Positions outside 0 to 100 are not clamped.
float computeValueFromSlider(float lower, float upper, int position) {
    const float span = upper - lower;
    const float step = span / 100.0F;
    const float offset = step * static_cast<float>(position);
    return lower + offset;
}

float computeInverseValueFromSlider(float lower, float upper, int position) {
    // The same bounds run backwards: position 0 yields upper and 100 yields lower.
    return computeValueFromSlider(lower, upper, 100 - position);
}

int calculateMpLowerWindow(int position) {
    return nearest(computeValueFromSlider(lowLower, lowUpper, position));
}

int calculateLowPreEchoDivisor(int position) {
    return nearest(computeValueFromSlider(divisorLower, divisorUpper, position));
}

// Integer division drops the remainder: positions 0 and 0 give 16384 / 16 = 1024.
int calculateExcessPhaseLowerWindow(int lowPosition, int preEchoPosition) {
    return calculateMpLowerWindow(lowPosition) / calculateLowPreEchoDivisor(preEchoPosition);
}

float calculateMpWindowExponent(int position) {
    // Position 50 gives 0.5 + 0.015 * 50, about 1.25, and the rounding to hundredths removes any
    // float residue.
    return inSteps(computeValueFromSlider(exponentLower, exponentUpper, position), 100.0F);
}

float calculateEpWindowExponent(int position) {
    return inSteps(computeInverseValueFromSlider(exponentLower, exponentUpper, position), 100.0F);
}

int calculateMpUpperWindow(int position) {
    return nearest(computeValueFromSlider(highLower, highUpper, position));
}

float calculateMaxCorrectionBoostGain(int position) {
    // Position 50 gives about 1.0 + 0.03 * 50 = 2.5, which the rounding to tenths makes exactly
    // 2.5.
    return inSteps(computeValueFromSlider(gainLower, gainUpper, position), 10.0F);
}

float calculateMaxCorrectionGain(float gain) {
    // Gain 2.5 gives 20 * log10(2.5) = 7.9588, which is 795.88 hundredths, rounded to 796, so
    // 7.96. Gain 1.0 gives 0.
    const auto decibels = static_cast<float>(20.0 * std::log10(static_cast<double>(gain)));
    return inSteps(decibels, 100.0F);
}

int calculateIspeLowerWindow(int e) {
    // Integer halving truncates toward zero, so e = 1025 gives 512, as does 1024.
    return e / 2;
}

int calculateIspeUpperWindow(int h) {
    // The product comes before the division: h = 512 gives 1536 / 4 = 384.
    return (3 * h) / 4;
}

int calculateSliderValueFromBoundsAndValue(float value, float lower, float span) {
    const float difference = value - lower;
    const float share = difference / span;
    const float percent = share * 100.0F;
    // The high slider's value 32 gives (32 - 22) / 100 * 100 = 10, the inverse of the forward
    // example.
    return nearest(percent);
}

int calculateInverseSliderValueFromBoundsAndValue(float value, float lower, float span) {
    const int position = calculateSliderValueFromBoundsAndValue(value, lower, span);
    // A position saturated at the bottom of the int range stays far below 0.
    return position == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max()
                                                       : 100 - position;
}

std::optional<float> parseValue(const std::optional<QString>& text) {
    if (!text) {
        return std::nullopt;
    }
    const std::optional<float> value = numbertext::parseFloat(*text);
    // A parsed infinity or NaN is refused here, so no inverse mapping ever receives a non-finite
    // value.
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> lowPreEchoPositionFor(const std::optional<QString>& mpLowerWindow,
                                         const std::optional<QString>& epLowerWindow) {
    const std::optional<float> m = parseValue(mpLowerWindow);
    const std::optional<float> e = parseValue(epLowerWindow);
    if (!m || !e) {
        return std::nullopt;
    }
    // An excess phase window of 0 makes the quotient infinite or NaN, which the next check turns
    // into no position. With m = 16384 and e = 1024 the divisor is 16 and the position is 0.
    const float divisor = *m / *e;
    if (!std::isfinite(divisor)) {
        return std::nullopt;
    }
    return calculateSliderValueFromBoundsAndValue(divisor, divisorLower,
                                                  divisorUpper - divisorLower);
}

namespace {

enum class Direction { Rising, Falling };

std::optional<int> positionFor(const std::optional<QString>& text, float lower, float upper,
                               Direction direction = Direction::Rising) {
    const std::optional<float> value = parseValue(text);
    if (!value) {
        return std::nullopt;
    }
    // Falling serves sliders whose values shrink to the right: an exponent of 2.0 is share 1,
    // position 100, and after the inversion position 0.
    return direction == Direction::Rising
               ? calculateSliderValueFromBoundsAndValue(*value, lower, upper - lower)
               : calculateInverseSliderValueFromBoundsAndValue(*value, lower, upper - lower);
}

} // namespace

std::optional<int> lowPositionFor(const std::optional<QString>& mpLowerWindow) {
    return positionFor(mpLowerWindow, lowLower, lowUpper);
}

std::optional<int> midPositionFor(const std::optional<QString>& mpWindowExponent) {
    return positionFor(mpWindowExponent, exponentLower, exponentUpper);
}

std::optional<int> midPreEchoPositionFor(const std::optional<QString>& epWindowExponent) {
    return positionFor(epWindowExponent, exponentLower, exponentUpper, Direction::Falling);
}

std::optional<int> highPositionFor(const std::optional<QString>& mpUpperWindow) {
    return positionFor(mpUpperWindow, highLower, highUpper);
}

std::optional<int> boostPositionFor(const std::optional<QString>& plMaxGain) {
    return positionFor(plMaxGain, gainLower, gainUpper);
}

QString percentText(int position) {
    // A space separates the number from the percent sign, so 50 gives "50 %".
    return QString::number(position) + QStringLiteral(" %");
}

QString decibelText(float decibels) {
    return numbertext::fromFloat(decibels) + QStringLiteral(" dB");
}

QString mpLowerWindowText(int m) {
    return QStringLiteral("Min phase lower window: ") + QString::number(m);
}

QString epLowerWindowText(int e) {
    return QStringLiteral("Excess phase lower window: ") + QString::number(e);
}

QString mpWindowExponentText(float g) {
    return QStringLiteral("Min phase window exponent: ") + numbertext::fromFloat(g);
}

QString rtWindowExponentText(float g) {
    return QStringLiteral("Ringing truncation window exponent: ") + numbertext::fromFloat(g);
}

QString epWindowExponentText(float x) {
    return QStringLiteral("Excess phase window exponent: ") + numbertext::fromFloat(x);
}

QString mpUpperWindowText(int u) {
    return QStringLiteral("Min phase upper window: ") + QString::number(u);
}

QString epUpperWindowText(int u) {
    return QStringLiteral("Excess phase upper window: ") + QString::number(u);
}

QString peakLimitingMaxGainText(float gain) {
    return QStringLiteral("Peak limiting max gain: ") + numbertext::fromFloat(gain);
}

} // namespace customsliders
