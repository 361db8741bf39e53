// The six slider mappings of the custom tab, their inverses and their label texts, computed
// without a window. Single precision decides several of the values, so the expected texts
// are those of step-by-step float arithmetic, not of exact decimals.
#include "customslidermappings.h"
#include "numbertext.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using namespace customsliders;

namespace {

// Wraps the shared float-to-text conversion, so every expected text below is the text the sliders
// and their labels actually produce.
QString floatText(float value) {
    return numbertext::fromFloat(value);
}

// The rows trace floor(x + 0.5) taken in single precision: -2.5 gives -2.0, 2.5 gives 3.0, and
// -9.1 gives -8.6 and so -9. A value beyond the int range goes to the nearer end of that range,
// and NaN gives 0.
TEST(CustomSliderMappings, NearestTakesTheSumToSinglePrecisionAndRoundsHalvesUp) {
    const struct {
        float x;
        int expected;
    } cases[] = {
        {-2.5F, -2},
        {2.5F, 3},
        {-9.1F, -9},
        {132.9F, 133},
        // 0.5 - 2^-25 plus 0.5 is a tie between the two floats nearest 1, and goes to 1.0
        // before the floor: exact arithmetic would give 0.
        {0.49999997F, 1},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<int>::max()},
        {-1e30F, std::numeric_limits<int>::min()},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nearest(c.x), c.expected) << c.x;
    }
}

// The rows agree with these steps. m is 16384 + 880.64·low, cut to a whole number, so 19 gives
// 33116. b is the pre-echo divisor. e is m / b, cut, so 33116 / 24 = 1379.8 gives 1379. h is e /
// 2, and the upper window is three quarters of h, so 689 gives 516.
TEST(CustomSliderMappings, LowSliderAndLowPreEchoSliderShareTheExcessPhaseWindows) {
    const struct {
        int low;
        int preEcho;
        int m;
        int b;
        int e;
        int h;
        int ispeUpper;
    } cases[] = {
        {19, 50, 33116, 24, 1379, 689, 516},      {100, 0, 104448, 16, 6528, 3264, 2448},
        {0, 100, 16384, 32, 512, 256, 192},       {0, 0, 16384, 16, 1024, 512, 384},
        {100, 100, 104448, 32, 3264, 1632, 1224}, {22, 49, 35758, 24, 1489, 744, 558},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "low " << c.low << ", pre-echo " << c.preEcho);
        EXPECT_EQ(calculateMpLowerWindow(c.low), c.m);
        EXPECT_EQ(calculateLowPreEchoDivisor(c.preEcho), c.b);
        // The last two windows are derived from e alone, not from either slider position.
        const int e = calculateExcessPhaseLowerWindow(c.low, c.preEcho);
        EXPECT_EQ(e, c.e);
        EXPECT_EQ(calculateIspeLowerWindow(e), c.h);
        EXPECT_EQ(calculateIspeUpperWindow(calculateIspeLowerWindow(e)), c.ispeUpper);
    }
}

// The rows fit nearest(16 + 0.16·position): 3 gives 16.48 and stays 16, 4 gives 16.64 and becomes
// 17, 96 gives 31.36 and stays 31, and 97 gives 31.52 and becomes 32.
TEST(CustomSliderMappings, LowPreEchoDivisorSteps) {
    const struct {
        int position;
        int divisor;
    } cases[] = {{0, 16}, {3, 16}, {4, 17}, {50, 24}, {96, 31}, {97, 32}, {98, 32}, {100, 32}};
    for (const auto& c : cases) {
        EXPECT_EQ(calculateLowPreEchoDivisor(c.position), c.divisor) << c.position;
    }
}

// The exponent runs from 0.5 to 2.0 by 0.015 per position. Positions 45, 49 and 65 land on a third
// decimal of 5 (1.175, 1.235, 1.475), and the single-precision result sends their two-decimal text
// down. Position 5 (0.575) goes up to 0.58.
TEST(CustomSliderMappings, MidSliderExponentsInSinglePrecision) {
    const struct {
        int position;
        const char* exponent;
    } cases[] = {
        {0, "0.5"},   {5, "0.58"},  {33, "1.0"},  {45, "1.17"}, {47, "1.2"},
        {49, "1.23"}, {50, "1.25"}, {65, "1.47"}, {100, "2.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(floatText(calculateMpWindowExponent(c.position)), c.exponent) << c.position;
    }
}

// This mirrors the mid slider as 2.0 − 0.015·position, so 35 gives 1.475, shown as 1.47, and 67
// gives 0.995, shown as 1.0.
TEST(CustomSliderMappings, MidPreEchoSliderFallsFromTwoToOneHalf) {
    const struct {
        int position;
        const char* exponent;
    } cases[] = {{0, "2.0"}, {35, "1.47"}, {50, "1.25"}, {67, "1.0"}, {100, "0.5"}};
    for (const auto& c : cases) {
        EXPECT_EQ(floatText(calculateEpWindowExponent(c.position)), c.exponent) << c.position;
    }
}

// The window is the position plus 22, with no scaling or rounding.
TEST(CustomSliderMappings, HighSliderAddsTwentyTwo) {
    const struct {
        int position;
        int window;
    } cases[] = {{0, 22}, {10, 32}, {20, 42}, {100, 122}};
    for (const auto& c : cases) {
        EXPECT_EQ(calculateMpUpperWindow(c.position), c.window) << c.position;
    }
}

// The gains fit 1 + 0.03·position rounded to one decimal: 27 gives 1.81 and so 1.8, and 65 gives
// 2.95, which single precision puts below the tie, so 2.9. The decibels are 20·log10 of that
// rounded gain, so 1.8 gives 5.105, shown as 5.11.
TEST(CustomSliderMappings, BoostSliderGainAndDecibels) {
    const struct {
        int position;
        const char* gain;
        const char* decibels;
    } cases[] = {
        {0, "1.0", "0.0"},    {1, "1.0", "0.0"},     {2, "1.1", "0.83"},
        {27, "1.8", "5.11"},  {50, "2.5", "7.96"},   {65, "2.9", "9.25"}, // exact: 3.0
        {99, "4.0", "12.04"}, {100, "4.0", "12.04"},
    };
    for (const auto& c : cases) {
        // The decibel mapping takes the gain as returned, so it inherits the gain's one-decimal
        // rounding.
        const float gain = calculateMaxCorrectionBoostGain(c.position);
        EXPECT_EQ(floatText(gain), c.gain) << c.position;
        EXPECT_EQ(floatText(calculateMaxCorrectionGain(gain)), c.decibels) << c.position;
    }
}

// Each inverse undoes its forward mapping and rounds to the nearest position. 32768 gives (32768 −
// 16384) / 880.64 ≈ 18.6, so 19. 1.8 gives 0.8 / 0.03 ≈ 26.7, so 27. 32768 / 1366 ≈ 23.99 is
// divisor 24, which is position 50.
TEST(CustomSliderMappings, InverseMappingsOfPresetValues) {
    // Values are wrapped in an optional, the form in which they come out of a configuration set.
    const auto text = [](const char* value) { return std::optional<QString>(value); };
    EXPECT_EQ(lowPreEchoPositionFor(text("32768"), text("1366")), 50);
    EXPECT_EQ(lowPositionFor(text("32768")), 19);
    EXPECT_EQ(midPositionFor(text("1.0")), 33);
    EXPECT_EQ(midPreEchoPositionFor(text("1.0")), 67);
    EXPECT_EQ(highPositionFor(text("32")), 10);
    EXPECT_EQ(boostPositionFor(text("1.8")), 27);
    EXPECT_EQ(boostPositionFor(text("2.0")), 33);
    // Out of range: not limited here, the slider stops at its end.
    EXPECT_EQ(lowPositionFor(text("8192")), -9);
    EXPECT_EQ(boostPositionFor(text("5.0")), 133);
    EXPECT_EQ(midPreEchoPositionFor(text("2.0")), 0);
    EXPECT_EQ(midPreEchoPositionFor(text("0.25")), 117);
}

// No inverse gives a position for an absent value, or for a text that does not read wholly as a
// finite single-precision number. That covers blanks alone, trailing letters, a comma decimal,
// NaN, infinities, the overflowing 1e39 and hex.
TEST(CustomSliderMappings, InverseMappingsLeaveAbsentAndNonNumericValuesAlone) {
    const std::optional<QString> cases[] = {
        std::nullopt, "", "  ", "abc", "1.0x", "1,5", "nan", "inf", "-inf", "1e39", "0x10",
    };
    for (const auto& value : cases) {
        SCOPED_TRACE(value.value_or("(absent)").toStdString());
        EXPECT_EQ(parseValue(value), std::nullopt);
        EXPECT_EQ(lowPositionFor(value), std::nullopt);
        EXPECT_EQ(midPositionFor(value), std::nullopt);
        EXPECT_EQ(midPreEchoPositionFor(value), std::nullopt);
        EXPECT_EQ(highPositionFor(value), std::nullopt);
        EXPECT_EQ(boostPositionFor(value), std::nullopt);
        // The pre-echo inverse needs both of its values, and either one unreadable is enough for
        // no position.
        EXPECT_EQ(lowPreEchoPositionFor(value, "1366"), std::nullopt);
        EXPECT_EQ(lowPreEchoPositionFor("32768", value), std::nullopt);
    }
    // A window of 0 gives no divisor.
    EXPECT_EQ(lowPreEchoPositionFor("32768", "0"), std::nullopt);
    // Both values zero also gives none, since the zero window alone leaves no divisor.
    EXPECT_EQ(lowPreEchoPositionFor("0", "0"), std::nullopt);
    // What does read as a number: blanks around it, a sign, an exponent.
    EXPECT_EQ(parseValue(" 1.8 "), 1.8F);
    EXPECT_EQ(parseValue("+2"), 2.0F);
    EXPECT_EQ(parseValue("-0.5"), -0.5F);
    EXPECT_EQ(parseValue("3.2768e4"), 32768.0F);
}

// Every position a slider can take comes back from the value it wrote.
TEST(CustomSliderMappings, InverseOfEveryWrittenValueGivesBackThePosition) {
    // Positions 0 to 100 cover every slider setting. Whole windows pass through QString::number
    // and exponents through the float text, so each inverse meets exactly the texts the sliders
    // write.
    for (int p = 0; p <= 100; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(lowPositionFor(QString::number(calculateMpLowerWindow(p))), p);
        EXPECT_EQ(midPositionFor(floatText(calculateMpWindowExponent(p))), p);
        EXPECT_EQ(midPreEchoPositionFor(floatText(calculateEpWindowExponent(p))), p);
        EXPECT_EQ(highPositionFor(QString::number(calculateMpUpperWindow(p))), p);
        // Several positions share one gain: the inverse gives one of them.
        const float gain = calculateMaxCorrectionBoostGain(p);
        const std::optional<int> back = boostPositionFor(floatText(gain));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(calculateMaxCorrectionBoostGain(*back), gain);
    }
}

// The low pre-echo slider's value is a quotient of two whole windows: its inverse gives back
// a position with the same divisor, whatever the low slider's position.
TEST(CustomSliderMappings, LowPreEchoInverseKeepsTheDivisorForEveryLowPosition) {
    // This covers all 101 × 101 pairs, and ASSERT stops at the first mismatch. The divisor is
    // compared because several positions share one (0 to 3 all give 16), and a cut e can make m /
    // e point to a neighbour with the same divisor.
    for (int low = 0; low <= 100; ++low) {
        const QString m = QString::number(calculateMpLowerWindow(low));
        for (int q = 0; q <= 100; ++q) {
            const QString e = QString::number(calculateExcessPhaseLowerWindow(low, q));
            const std::optional<int> back = lowPreEchoPositionFor(m, e);
            ASSERT_TRUE(back.has_value());
            ASSERT_EQ(calculateLowPreEchoDivisor(*back), calculateLowPreEchoDivisor(q))
                << "low " << low << ", pre-echo " << q << ", back " << *back;
        }
    }
}

// Each label helper's text is compared whole. Percent and decibels put a space before the unit,
// and the windows and exponents follow a fixed caption and ": ".
TEST(CustomSliderMappings, LabelTextsAsTheHandlersWriteThem) {
    const struct {
        QString text;
        const char* expected;
    } cases[] = {
        {percentText(50), "50 %"},
        {percentText(0), "0 %"},
        {decibelText(7.96F), "7.96 dB"},
        {decibelText(0.0F), "0.0 dB"},
        {mpLowerWindowText(33116), "Min phase lower window: 33116"},
        {epLowerWindowText(1379), "Excess phase lower window: 1379"},
        {mpWindowExponentText(1.25F), "Min phase window exponent: 1.25"},
        {rtWindowExponentText(1.0F), "Ringing truncation window exponent: 1.0"},
        {epWindowExponentText(0.5F), "Excess phase window exponent: 0.5"},
        // A small p, where the label's text at start has a capital.
        {mpUpperWindowText(32), "Min phase upper window: 32"},
        {epUpperWindowText(32), "Excess phase upper window: 32"},
        {peakLimitingMaxGainText(1.8F), "Peak limiting max gain: 1.8"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, c.expected);
    }
}

} // namespace
