#pragma once

#include <QString>

#include <optional>

/// How the six sliders of the "Generate Custom Filters" tab map their positions (0 to 100)
/// to DRC parameter values and back, and the texts their labels show.
///
/// Everything is computed in single precision one operation at a time, each intermediate
/// result rounded to float before the next step, so that the values DRC receives are the
/// same on every machine (the build forbids contraction into fused multiply-adds).
namespace customsliders {

/// floor(x + 0.5) with the sum itself taken to single precision first; halves go up, so
/// -2.5 gives -2. Saturates at the ends of the int range; NaN gives 0.
int nearest(float x);

/// lower + k * p, where k = (upper - lower) / 100 in single precision and the product is
/// formed before the sum.
float computeValueFromSlider(float lower, float upper, int position);
/// The same with 100 - p in place of p, for a slider whose values fall to the right.
float computeInverseValueFromSlider(float lower, float upper, int position);

/// Low slider: the min phase lower window m, 16384 at 0 to 104448 at 100.
int calculateMpLowerWindow(int position);
/// Low pre-echo slider: the divisor b of the low window, 16 at 0 to 32 at 100.
int calculateLowPreEchoDivisor(int position);
/// The excess phase lower window e = m / b (remainder dropped), from the positions of the
/// low and the low pre-echo slider.
int calculateExcessPhaseLowerWindow(int lowPosition, int preEchoPosition);
/// Mid slider: the min phase (and ringing truncation) window exponent g, a multiple of
/// 0.01 from 0.5 at 0 to 2.0 at 100.
float calculateMpWindowExponent(int position);
/// Mid pre-echo slider: the excess phase window exponent x, 2.0 at 0 to 0.5 at 100.
float calculateEpWindowExponent(int position);
/// High slider: the upper window u = p + 22.
int calculateMpUpperWindow(int position);
/// Boost slider: the peak limiting gain, a multiple of 0.1 from 1.0 to 4.0.
float calculateMaxCorrectionBoostGain(int position);
/// The gain in decibels as the boost slider's value label shows it: 20 log10(gain) in
/// double precision, taken to single precision, then to two decimals.
float calculateMaxCorrectionGain(float gain);

/// What the low and low pre-echo sliders write besides m and e: h = e / 2 into
/// ISPELowerWindow and MSFilterDelay, and (3 * h) / 4 into ISPEUpperWindow.
int calculateIspeLowerWindow(int e);
int calculateIspeUpperWindow(int h);

/// The position whose value is nearest v on a slider from lower to lower + span:
/// nearest((v - lower) / span * 100), each step in single precision. Not limited to 0..100.
int calculateSliderValueFromBoundsAndValue(float value, float lower, float span);
/// 100 minus that position, for a slider whose values fall to the right.
int calculateInverseSliderValueFromBoundsAndValue(float value, float lower, float span);

/// A parameter value as a number for the inverse mappings: the text (blanks around it
/// allowed) read as a single-precision decimal number; absent for an absent value, a text
/// that is not a number, and a number too large for single precision or not finite.
std::optional<float> parseValue(const std::optional<QString>& text);

/// Where the inverse mappings put each slider for a set's values; absent where the value
/// it is read from is absent or not a number (then the slider stays where it stands).
std::optional<int> lowPreEchoPositionFor(const std::optional<QString>& mpLowerWindow,
                                         const std::optional<QString>& epLowerWindow);
std::optional<int> lowPositionFor(const std::optional<QString>& mpLowerWindow);
std::optional<int> midPositionFor(const std::optional<QString>& mpWindowExponent);
std::optional<int> midPreEchoPositionFor(const std::optional<QString>& epWindowExponent);
std::optional<int> highPositionFor(const std::optional<QString>& mpUpperWindow);
std::optional<int> boostPositionFor(const std::optional<QString>& plMaxGain);

/// Label texts as the handlers write them.
QString percentText(int position);           ///< "50 %"
QString decibelText(float decibels);         ///< "7.96 dB"
QString mpLowerWindowText(int m);            ///< "Min phase lower window: 33116"
QString epLowerWindowText(int e);            ///< "Excess phase lower window: 1379"
QString mpWindowExponentText(float g);       ///< "Min phase window exponent: 1.0"
QString rtWindowExponentText(float g);       ///< "Ringing truncation window exponent: 1.0"
QString epWindowExponentText(float x);       ///< "Excess phase window exponent: 1.0"
QString mpUpperWindowText(int u);            ///< "Min phase upper window: 32"
QString epUpperWindowText(int u);            ///< "Excess phase upper window: 32"
QString peakLimitingMaxGainText(float gain); ///< "Peak limiting max gain: 1.8"

} // namespace customsliders
