#include "common/console/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct RealCase {
    const char* text;
    bool accepted;
    Real value;    // when accepted
    int errorPos;  // when refused: 1-based position of the first character that does not fit
};

TEST(ParseReal, DecimalSyntaxOnly) {
    const RealCase cases[] = {
        {"1", true, 1, 0},
        {"  -1.5", true, -1.5L, 0},
        {"+2.", true, 2, 0},
        {".25", true, 0.25L, 0},
        {"1e-12", true, 1e-12L, 0},
        {"1E+3", true, 1000, 0},
        {"-3.5e2", true, -350, 0},
        {"1e-5000", true, 0, 0},           // below the range: no overflow, the value underflows
        {".", true, 0, 0},                 // a point alone counts as the mantissa
        {"", false, 0, 1},                 // empty: just after it
        {"   ", false, 0, 4},              // blank: just after it
        {"12a", false, 0, 3},
        {"1.2.3", false, 0, 4},
        {"--1", false, 0, 2},
        {"1e", false, 0, 3},               // an exponent needs digits
        {"1e+", false, 0, 4},
        {"e5", false, 0, 1},
        {"1 ", false, 0, 2},               // nothing may follow the number
        {"1,5", false, 0, 2},              // never a decimal comma
        {"0x1p3", false, 0, 2},            // no hexadecimal floats
        {"inf", false, 0, 1},
        {"nan", false, 0, 1},
        {"-infinity", false, 0, 2},
        {"1e5000", false, 0, 2},           // beyond the 80-bit range: the exponent is at fault
        {"-1E+99999", false, 0, 3},
    };
    for (const auto& c : cases) {
        Real value = -7;
        int errorPos = 0;
        const bool accepted = parseReal(c.text, value, errorPos);
        EXPECT_EQ(accepted, c.accepted) << '"' << c.text << '"';
        if (accepted && c.accepted) {
            EXPECT_EQ(value, c.value) << '"' << c.text << '"';
        } else if (!accepted) {
            EXPECT_EQ(errorPos, c.errorPos) << '"' << c.text << '"';
        }
    }
}

TEST(ParseReal, LargestExtendedValuesAccepted) {
    Real value = 0;
    int errorPos = 0;
    EXPECT_TRUE(parseReal("1.18e4932", value, errorPos));
    EXPECT_GT(value, 1e4931L);
}

struct IntCase {
    const char* text;
    bool accepted;
    std::int16_t value;
    int errorPos;
};

TEST(ParseInt, SixteenBitsWithHexadecimalAndLowBitsRule) {
    const IntCase cases[] = {
        {"26", true, 26, 0},
        {"  -5", true, -5, 0},
        {"+7", true, 7, 0},
        {"32767", true, 32767, 0},
        {"-32768", true, -32768, 0},
        {"32768", true, -32768, 0},        // low 16 bits of a 32-bit value
        {"65537", true, 1, 0},
        {"-2147483648", true, 0, 0},
        {"$FF", true, 255, 0},
        {"$ffff", true, -1, 0},
        {"$12345", true, 0x2345, 0},
        {"$FFFFFFFF", true, -1, 0},
        {"12a", false, 0, 3},
        {"", false, 0, 1},
        {"  ", false, 0, 3},
        {"-", false, 0, 2},
        {"$", false, 0, 2},
        {"$G", false, 0, 2},
        {"1.0", false, 0, 2},
        {"1e3", false, 0, 2},
        {"-$10", false, 0, 2},             // no sign before '$'
        {"2147483648", false, 0, 10},      // beyond 32 bits: the digit that overflows
        {"$100000000", false, 0, 10},
    };
    for (const auto& c : cases) {
        std::int16_t value = 99;
        int errorPos = 0;
        const bool accepted = parseInt(c.text, value, errorPos);
        EXPECT_EQ(accepted, c.accepted) << '"' << c.text << '"';
        if (accepted && c.accepted) {
            EXPECT_EQ(value, c.value) << '"' << c.text << '"';
        } else if (!accepted) {
            EXPECT_EQ(errorPos, c.errorPos) << '"' << c.text << '"';
        }
    }
}

}  // namespace
