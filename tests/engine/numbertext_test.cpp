/*
 * Checks the number/text conversions. Numbers are written as the shortest fixed text with at least
 * one fraction digit, doubles are turned into whole numbers by two kinds of rounding that clamp
 * out-of-range values, and decimal text is parsed by Java's rules for double and float.
 */
#include "numbertext.h"

#include <cmath>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

TEST(NumberText, ShortestFixedTextWithAFraction) {
    const struct {
        double value;
        const char* text;
    } doubles[] = {{-30, "-30.0"},
                   {0, "0.0"},
                   {-3.5, "-3.5"},
                   {1.25, "1.25"},
                   {0.1, "0.1"},
                   {0.001, "0.001"},
                   {10000000, "10000000.0"},
                   {22050, "22050.0"},
                   {-0.0, "-0.0"},
                   {1.0 / 3, "0.3333333333333333"}};
    for (const auto& c : doubles) {
        EXPECT_EQ(numbertext::fromDouble(c.value).toStdString(), c.text);
    }
    // A float is written as the shortest text of the float, not of its double widening.
    EXPECT_EQ(numbertext::fromFloat(0.1f), "0.1");
    EXPECT_EQ(numbertext::fromFloat(2.5f), "2.5");
    EXPECT_EQ(numbertext::fromFloat(-12.0f), "-12.0");
}

// nearestWhole rounds halves up toward positive infinity: 2.5 gives 3, -2.5 gives -2, -0.5 gives
// 0. dropFraction cuts toward zero: -2.6 gives -2.
TEST(NumberText, WholeNumbers) {
    const struct {
        double value;
        long long nearest;
        long long dropped;
    } cases[] = {{2.5, 3, 2},  {-2.5, -2, -2},  {-2.6, -3, -2},   {99.9, 100, 99},
                 {-0.5, 0, 0}, {0.49999, 0, 0}, {150.7, 151, 150}};
    for (const auto& c : cases) {
        EXPECT_EQ(numbertext::nearestWhole(c.value), c.nearest) << c.value;
        EXPECT_EQ(numbertext::dropFraction(c.value), c.dropped) << c.value;
    }
}

// Values past the long long range clamp to its ends, and NaN gives 0. 2^63 is one past the largest
// long long and clamps; 2^62 fits and comes back exactly.
TEST(NumberText, WholeNumbersOutOfRangeSaturate) {
    constexpr long long most = std::numeric_limits<long long>::max();
    constexpr long long least = std::numeric_limits<long long>::min();
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        long long whole; // for both conversions
    } cases[] = {{1e300, most},     {-1e300, least}, {infinity, most}, {-infinity, least},
                 {std::nan(""), 0}, {0x1p63, most},  {-0x1p63, least}, {0x1p62, 1LL << 62}};
    for (const auto& c : cases) {
        EXPECT_EQ(numbertext::nearestWhole(c.value), c.whole) << c.value;
        EXPECT_EQ(numbertext::dropFraction(c.value), c.whole) << c.value;
    }
}

// Blanks around the text, a sign, "1." and ".5" are accepted, and "NaN" only in that case. Hex, a
// comma, units, a bare "e", inner blanks and "Inf" give no value.
TEST(NumberText, ReadsDecimalNumbersAsJavasParsersDo) {
    const double nan = std::nan("");
    const double inf = INFINITY;
    // Beyond the range, the magnitude decides, not the exponent's sign.
    const QString zeros(400, QLatin1Char('0'));
    const struct {
        QString text;
        std::optional<double> value;
    } cases[] = {
        {"-12.5", -12.5},
        {"\t-3 ", -3.0},
        {"+5", 5.0},
        {"1.", 1.0},
        {".5", 0.5},
        {"-1e1", -10.0},
        {"2E-1", 0.2},
        {"NaN", nan},
        {"-NaN", nan},
        {"9e999", inf},
        {"-9e999", -inf},
        {"1e-999", 0.0},
        {"0." + zeros + "1", 0.0},
        {"-0." + zeros + "1", -0.0},
        {"1" + zeros + "e-5", inf},
        {"0.0001" + zeros + "e-5", 1e-9},
        {"1e-99999999999999999999999", 0.0},
        {"0.01e99999999999999999999999", inf},
        {"0e99999", 0.0},
        {"", {}},
        {"-", {}},
        {"1,5", {}},
        {"--1", {}},
        {"0x10", {}},
        {"nan", {}},
        {"1e", {}},
        {"12dB", {}},
        {"1 2", {}},
        {"Inf", {}},
    };
    for (const auto& c : cases) {
        const std::optional<double> value = numbertext::parseDouble(c.text);
        ASSERT_EQ(value.has_value(), c.value.has_value()) << c.text.toStdString();
        // NaN never equals itself, so NaN cases are compared with isnan.
        if (value && std::isnan(*c.value)) {
            EXPECT_TRUE(std::isnan(*value)) << c.text.toStdString();
        } else if (value) {
            EXPECT_EQ(*value, *c.value) << c.text.toStdString();
        }
    }
    // Single precision rounds the decimal text itself, and overflows sooner.
    EXPECT_EQ(numbertext::parseFloat("0.1"), 0.1F);
    EXPECT_EQ(numbertext::parseFloat("1e39"), INFINITY);
    EXPECT_EQ(numbertext::parseFloat("-1e-50"), -0.0F);
    EXPECT_EQ(numbertext::parseFloat("1" + QString(45, QLatin1Char('0')) + "e-5"), INFINITY);
    EXPECT_EQ(numbertext::parseFloat("0." + QString(60, QLatin1Char('0')) + "1e5"), 0.0F);
}
