#include "common/console/json_document.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// Every real must read back as the same long double: values whose nearest
// double differs, the extremes of the range, subnormals, and many values that
// fill all 64 bits of the significand.
TEST(JsonDocument, RealsReadBackBitForBit) {
    std::vector<Real> values = {0.1L,
                                -1 / 3.0L,
                                std::sqrt(2.0L),
                                1 + LDBL_EPSILON,
                                LDBL_MAX,
                                -LDBL_MAX,
                                LDBL_MIN,
                                LDBL_TRUE_MIN,
                                1e-4000L,
                                123456789012345678.0L};
    Real x = 0.7390851332151606416553L;
    for (int i = 0; i < 2000; ++i) {
        x = std::cos(x) * (i % 7 + 1) * std::pow(10.0L, i % 61 - 30);
        values.push_back(x);
    }
    JsonDocument document;
    document["values"] = values;
    const JsonDocument back = JsonDocument::parse(document.dump());
    ASSERT_EQ(back["values"].size(), values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(back["values"][i].get<Real>(), values[i]) << jsonRealText(values[i]);
    }
}

TEST(JsonDocument, RealTexts) {
    EXPECT_EQ(jsonRealText(1), "1.0");
    EXPECT_EQ(jsonRealText(-2.5L), "-2.5");
    EXPECT_EQ(jsonRealText(0.1L), "0.100000000000000000001");
    EXPECT_EQ(jsonRealText(1e-30L), "1.00000000000000000003e-30");  // the 80-bit real nearest 1E-30
    EXPECT_EQ(jsonRealText(std::numeric_limits<Real>::infinity()), "null");
    // In a document: integers stay integers, reals are reals, keys keep their order.
    JsonDocument document;
    document["b"] = 3;
    document["a"] = Real(3);
    EXPECT_EQ(document.dump(), "{\"b\":3,\"a\":3.0}");
}

}  // namespace
