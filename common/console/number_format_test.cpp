/*
 * Checks the text forms of reals against exact strings, then two properties they share: no
 * floating-point flag raised for a finite value, and no influence from the user's locale. Compact
 * text is also parsed back, which ties the formatter to parseReal. The flag and locale tests act
 * on state of the whole thread or process, so they clear the flags before each round and put the
 * locale back at the end.
 */
#include "common/console/number_text.h"

#include <gtest/gtest.h>

#include "testing/run_program.h"
#include "testing/real_near.h"

#include <cfenv>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct CompactCase {
    Real value;
    const char* text;
};

TEST(FormatCompact, ShortestFormOfTheValue) {
    const CompactCase cases[] = {
        {1, "1"},           {0, "0"},          {-1.1L, "-1.1"},       {0.5L, "5E-1"},
        {1000, "1E+3"},     {1e-13L, "1E-13"}, {123.456L, "1.23456E+2"},
        {-0.0L, "0"},       {10, "1E+1"},      {-2.5e300L, "-2.5E+300"},
        {1e4000L, "1E+4000"},                  // a four-digit exponent
        {1.0L / 3, "3.33333333333333E-1"},     // 15 significant digits
        {2.0L / 3, "6.66666666666667E-1"},     // the 15th digit rounded to nearest
        {9.999999999999999L, "1E+1"},          // rounding carries into the exponent
    };
    // The double only labels a failure: 1e4000L is beyond its range and shows there as infinity,
    // while the comparison uses the full value.
    for (const auto& c : cases) EXPECT_EQ(formatCompact(c.value), c.text) << static_cast<double>(c.value);
}

TEST(FormatCompact, TextConvertsBackWithinFifteenDigits) {
    for (Real x : {3.14159265358979323846L, -7.77e-9L, 6.02214076e23L, 1e-4931L}) {
        Real back = 0;
        int errorPos = 0;
        ASSERT_TRUE(parseReal(formatCompact(x), back, errorPos));
        // The quotient makes the error relative, so one tolerance serves 1e-4931 and 6e23 alike.
        // Rounding to 15 digits costs at most 5e-15.
        EXPECT_REAL_NEAR(back / x, 1.0, 1e-14);
    }
}

TEST(FormatScientific, TwentyThreeCharacters) {
    EXPECT_EQ(formatScientific(1), " 1.00000000000000E+0000");
    EXPECT_EQ(formatScientific(-123.456L), "-1.23456000000000E+0002");
    EXPECT_EQ(formatScientific(1e-13L), " 1.00000000000000E-0013");
    EXPECT_EQ(formatScientific(0), " 0.00000000000000E+0000");
    EXPECT_EQ(formatScientific(-1e-4000L), "-1.00000000000000E-4000");
    EXPECT_EQ(formatScientific(-1e-4000L).size(), 23u);
}

TEST(FormatFixed, RightAlignedWithDecimals) {
    EXPECT_EQ(formatFixed(1.5L, 8, 5), " 1.50000");
    EXPECT_EQ(formatFixed(-0.123456L, 8, 5), "-0.12346");
    EXPECT_EQ(formatFixed(123456.5L, 8, 5), "123456.50000");  // wider when it does not fit
    // 18 decimals make 20 characters, so six blanks lead. The L suffix matters: a double 0.1 would
    // end in 06.
    EXPECT_EQ(formatFixed(0.1L, 26, 18), "      0.100000000000000000");
    EXPECT_EQ(formatFixed(2, 4, 0), "   2");
    EXPECT_EQ(formatFixed(-0.0L, 6, 2), "  0.00");
}

// The programs format with their traps on, and formatting suspends none: no
// finite value, from the largest to the smallest subnormal, may raise a flag.
TEST(NumberTexts, FormattingRaisesNoFloatingPointFlag) {
    std::vector<Real> values = {LDBL_MAX, LDBL_MIN, LDBL_TRUE_MIN, 0, -0.0L, 2.0L / 3, 9.999999999999999L, 1e-4000L};
    // Steps of 61 from -16445, the smallest subnormal's exponent, end at 16373, below the overflow
    // at 16384.
    for (int exponent = LDBL_MIN_EXP - LDBL_MANT_DIG; exponent <= LDBL_MAX_EXP; exponent += 61)
        values.push_back(std::ldexp(1.2345678901234567891L, exponent));
    for (const Real magnitude : values) {
        for (const Real x : {magnitude, -magnitude}) {
            // Building the subnormals above can itself raise flags, so they are cleared first.
            // Flags are sticky: one check covers all four calls.
            std::feclearexcept(FE_ALL_EXCEPT);
            const std::string scientific = formatScientific(x);
            formatFixed(x, 26, 18);
            formatFixed(x, 8, 5);
            formatCompact(x);
            EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0) << scientific;
        }
    }
}

// A locale with a decimal comma, compiled for the test when the system has
// none installed. Returns false when neither is possible.
bool useDecimalCommaLocale(const testing_support::ScratchDir& dir) {
    if (std::setlocale(LC_ALL, "pt_BR.UTF-8") != nullptr) return true;
    const std::string command = "localedef -i pt_BR -f UTF-8 " + dir.file("pt_BR.utf8") + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return false;
    // The C library reads LOCPATH when a locale is loaded, so it must be set before setlocale is
    // tried again.
    setenv("LOCPATH", dir.path().c_str(), 1);
    return std::setlocale(LC_ALL, "pt_BR.UTF-8") != nullptr;
}

TEST(NumberTexts, CLocaleWhateverTheUsersLocale) {
    testing_support::ScratchDir dir;
    if (!useDecimalCommaLocale(dir)) GTEST_SKIP() << "no locale with a decimal comma available";
    char check[16];
    // Proves that plain printf now writes a comma; otherwise the checks below would pass without
    // testing anything.
    std::snprintf(check, sizeof check, "%.1f", 2.5);
    ASSERT_STREQ(check, "2,5") << "the locale does not use a decimal comma";

    EXPECT_EQ(formatCompact(-1.1L), "-1.1");
    EXPECT_EQ(formatFixed(0.5L, 4, 2), "0.50");
    EXPECT_EQ(formatScientific(1.5L), " 1.50000000000000E+0000");
    Real value = 0;
    int errorPos = 0;
    EXPECT_TRUE(parseReal("2.5", value, errorPos));
    EXPECT_EQ(value, 2.5L);
    // Parsing stops at the comma, which is left over after the 2.
    EXPECT_FALSE(parseReal("2,5", value, errorPos));
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
}

}  // namespace
