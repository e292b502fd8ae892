/*
 * Checks that parseDecimal gives a value only when the whole text is one finite decimal:
 * surrounding spaces, trailing letters, hexadecimal, inf, nan and the overflowing 1e999 all give
 * nullopt.
 */
#include <gtest/gtest.h>

#include "platform/io/Decimal.hpp"

TEST(Decimal, ReadsWholeFiniteDecimalsOnly) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"12", 12.0},          {"-0.5", -0.5},         {"2.25", 2.25},
        {"1e3", 1000.0},       {"", std::nullopt},     {" 1", std::nullopt},
        {"1 ", std::nullopt},  {"1x", std::nullopt},   {"inf", std::nullopt},
        {"nan", std::nullopt}, {"0x10", std::nullopt}, {"1e999", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::parseDecimal(c.text), c.value) << c.text;
}
