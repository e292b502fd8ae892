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

// Erasing from a table kept half full, where probe runs are long and wrap around its end,
// takes out exactly the words erased: every other word is still found behind the holes.
TEST(WordSet, ErasedWordsAreGoneAndEveryOtherIsStillFound) {
    WordSet set;
    std::vector<std::string> added;
    for (int i = 0; i < 3000; ++i) {
        added.push_back(std::to_string(i) + "w");
        set.insert(added.back());
    }
    for (std::size_t i = 0; i < added.size(); i += 3)
        ASSERT_TRUE(set.erase(added[i])) << added[i];
    EXPECT_FALSE(set.erase(added[0]));  // erased already
    EXPECT_FALSE(set.erase("never held"));
    EXPECT_FALSE(WordSet{}.erase("cat"));

    EXPECT_EQ(set.size(), added.size() - added.size() / 3);
    EXPECT_EQ(set.words().size(), set.size());
    for (std::size_t i = 0; i < added.size(); ++i)
        EXPECT_EQ(set.contains(added[i]), i % 3 != 0) << added[i];
    EXPECT_TRUE(set.insert(added[0]));  // an erased word may come back
    EXPECT_TRUE(set.contains(added[0]));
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
