#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/dictionary/WordSet.hpp"

namespace {

TEST(WordSet, GrowsPastItsReservationAndKeepsEveryWord) {
    WordSet set;
    set.reserve(4, 8);
    std::vector<std::string> added;
    for (int i = 0; i < 5000; ++i) {
        added.push_back(std::to_string(i) + "w");
        ASSERT_TRUE(set.insert(added.back())) << added.back();
    }

    EXPECT_EQ(set.size(), added.size());
    for (const auto& word : added) {
        EXPECT_TRUE(set.contains(word)) << word;
        EXPECT_FALSE(set.insert(word)) << word;
    }
    EXPECT_FALSE(set.contains("5000w"));
    EXPECT_FALSE(set.contains("w"));
}

TEST(WordSet, EmptySetAndEmptyWordHoldNothing) {
    WordSet set;
    EXPECT_FALSE(set.contains("cat"));
    EXPECT_FALSE(set.contains(""));

    EXPECT_FALSE(set.insert(""));
    EXPECT_TRUE(set.insert("cat"));
    EXPECT_FALSE(set.contains(""));
    EXPECT_EQ(set.size(), 1u);
}

}  // namespace
