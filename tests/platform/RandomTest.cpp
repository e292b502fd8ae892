/*
 * Checks the promises of the random source, not particular numbers: a seed repeats its sequence,
 * integer ranges leave out their upper bound, and floats stay within both bounds.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "platform/io/Random.hpp"

namespace {

using platform::Random;

std::vector<int> draws(Random& random, int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random.range(0, 1000));
    }
    return values;
}

TEST(Random, SeedFixesTheSequence) {
    Random first(42);
    Random second(42);
    Random other(43);
    const auto sequence = draws(first, 50);
    EXPECT_EQ(draws(second, 50), sequence);
    EXPECT_NE(draws(other, 50), sequence);

    // Seeding a used generator starts the sequence over, with nothing left of the 50 draws before.
    first.seed(42);
    EXPECT_EQ(draws(first, 50), sequence);
}

TEST(Random, IntegerRangeExcludesItsUpperBound) {
    Random random(7);
    std::set<int> seen;
    // Only five values are possible, so 2000 draws are ample to see each of them.
    for (int i = 0; i < 2000; ++i) {
        const int value = random.range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));

    for (int i = 0; i < 1000; ++i) {
        // This span is wider than an int can hold, so subtracting the bounds as ints would
        // overflow.
        const int value = random.range(INT_MIN, INT_MAX);
        ASSERT_LT(value, INT_MAX);
    }
    // An empty or reversed range gives its first argument.
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(5, 1), 5);
}

TEST(Random, FloatsStayWithinTheirInclusiveBounds) {
    Random random(9);
    for (int i = 0; i < 10000; ++i) {
        const float inRange = random.range(-0.1f, 0.3f);
        ASSERT_GE(inRange, -0.1f);
        ASSERT_LE(inRange, 0.3f);
        const float unit = random.value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    EXPECT_EQ(random.range(2.5f, 2.5f), 2.5f);
}

}  // namespace
