/*
 * Checks the printed form of values in engineering units, comparing whole strings so that digits,
 * blank, prefix and unit are all covered. A table of cases goes through engineeringText(), and a
 * second test covers the ASCII variant and the dropping of trailing zeros.
 */
#include "tabelor/shell/engineering_units.h"

#include <gtest/gtest.h>

namespace tabelor {
namespace {

// The pair 999.996 and 999.994 lies on either side of the carry at 999.995, where two decimals
// would round up to 1000.
TEST(EngineeringUnits, FiveSignificantDigitsWithThePrefixOfTheirThousand) {
    struct Case {
        Real value;
        const char* unit;
        const char* text;
    };
    const Case cases[] = {
        {4.50464100051098e-6L, "F", "4.5046 µF"},
        {6.65271234e-3L, "H", "6.6527 mH"},
        {50, "Ω", "50 Ω"},
        {1.07e7L, "Hz", "10.7 MHz"},
        {845.139075220339L, "Ω", "845.14 Ω"},
        {3.9441006625824e-11L, "F", "39.441 pF"},
        {2.1e-15L, "F", "2.1 fF"},
        {1.5e12L, "Hz", "1.5 THz"},
        {999.996L, "Ω", "1 kΩ"},          // rounding carries into the next prefix
        {999.994e-9L, "H", "999.99 nH"},
        {-4.7e-9L, "F", "-4.7 nF"},
        {0, "F", "0 F"},
        {1.23456e-18L, "F", "1.2346E-18 F"},  // beyond the prefixes
        {62831.853L, "rad/s", "62.832 krad/s"},
    };
    // The streamed value tells which row failed.
    for (const Case& c : cases) EXPECT_EQ(engineeringText(c.value, c.unit), c.text) << static_cast<double>(c.value);
}

TEST(EngineeringUnits, AsciiForTheNetlistsComments) {
    EXPECT_EQ(engineeringAscii(4.5046e-6L, "F"), "4.5046 uF");
    EXPECT_EQ(engineeringAscii(50, "Ω"), "50 ohm");
    EXPECT_EQ(trimmedDecimal(43.437496100602L, 4), "43.4375");
    // Ten decimals print only zeros after the point; the point goes with them, but the zero of 40
    // must stay.
    EXPECT_EQ(trimmedDecimal(40, 10), "40");
}

}  // namespace
}  // namespace tabelor
