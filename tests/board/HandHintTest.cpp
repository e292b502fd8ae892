// The word a hint points to and the hidden words of the safe dictionary, on the packaged
// dictionary.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "board/dictionary/HandHint.hpp"
#include "board/dictionary/wordCheck.hpp"
#include "support/Harness.hpp"

namespace {

using plumtrel::HandHint;
using Hand = std::vector<std::string>;

std::vector<std::string> alphabet() {
    std::vector<std::string> letters;
    for (char letter = 'a'; letter <= 'z'; ++letter)
        letters.emplace_back(1, letter);
    return letters;
}

// Whether the tiles of `hand` spell `word`, each tile used once.
bool spells(Hand hand, std::string_view word) {
    for (char c : word) {
        auto tile = std::find(hand.begin(), hand.end(), std::string(1, c));
        if (tile == hand.end())
            return false;
        hand.erase(tile);
    }
    return true;
}

// The letters of `word`, one tile each.
Hand handOf(std::string_view word) {
    Hand hand;
    for (char c : word)
        hand.emplace_back(1, c);
    return hand;
}

// The packaged lists and hidden words, read the way the board reads them.
class Hints : public ::testing::Test {
  protected:
    platform::Harness harness;

    void SetUp() override { wordCheck::setLanguage(alphabet()); }
    void TearDown() override { wordCheck::hideWords = true; }

    // The hidden words that the lists hold too, sorted: the ones the setting really decides.
    std::vector<std::string> hiddenWordsOfTheLists() const {
        const auto held = wordCheck::hiddenListed.words();
        std::vector<std::string> words{held.begin(), held.end()};
        std::sort(words.begin(), words.end());
        return words;
    }

    // The length of the longest word the board takes that `hand` spells; 0 when none.
    static std::size_t longestTaken(const Hand& hand) {
        std::size_t longest = 0;
        for (std::string_view word : wordCheck::wordList.words()) {
            if (word.size() >= 3 && word.size() > longest && spells(hand, word) &&
                wordCheck::isWord(word))
                longest = word.size();
        }
        return longest;
    }
};

// Over many seeded hands of the game's size (three vowels among seven letters, as the bag's
// caps deal them), the hint is the start of a longest word the board would take from the hand,
// and there is none only when the hand spells no word at all.
TEST_F(Hints, TheHintStartsALongestWordTheBoardTakesFromTheHand) {
    const std::string vowels = "aeiou";
    const std::string others = "bcdfghjklmnpqrstvwxyz";
    int hinted = 0;
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
        std::mt19937 draw(seed);
        Hand hand;
        for (int i = 0; i < 7; ++i) {
            const std::string& from = i < 3 ? vowels : others;
            hand.emplace_back(1, from[draw() % from.size()]);
        }
        const auto word = HandHint::wordOf(hand);
        const std::size_t longest = longestTaken(hand);
        if (!word) {
            EXPECT_EQ(longest, 0u) << "seed " << seed;
            continue;
        }
        ++hinted;
        EXPECT_TRUE(wordCheck::isWord(*word)) << *word;
        EXPECT_FALSE(wordCheck::hiddenList.contains(*word)) << "seed " << seed;
        EXPECT_TRUE(spells(hand, *word)) << *word;
        EXPECT_EQ(word->size(), longest) << *word;
        const std::string shown = HandHint::shownOf(*word);
        EXPECT_TRUE(word->starts_with(shown)) << shown << " of " << *word;
        EXPECT_EQ(shown.size(), std::max<std::size_t>(2, word->size() / 2)) << *word;
    }
    EXPECT_GT(hinted, 100);  // the property was tried on hands that spell words
}

// A hand that spells only hidden words gets no hint, with the setting on and with it off,
// when the board takes those words.
TEST_F(Hints, AHandThatSpellsOnlyHiddenWordsGetsNoHint) {
    std::optional<std::string> onlyHidden;
    for (const std::string& word : hiddenWordsOfTheLists()) {
        if (!HandHint::wordOf(handOf(word))) {
            onlyHidden = word;
            break;
        }
    }
    ASSERT_TRUE(onlyHidden) << "no hidden word's letters spell only hidden words";
    wordCheck::hideWords = false;
    EXPECT_TRUE(wordCheck::isWord(*onlyHidden));
    EXPECT_FALSE(HandHint::wordOf(handOf(*onlyHidden)));
}

TEST_F(Hints, SafeDictionaryOnRefusesAHiddenWordAndOffTakesIt) {
    const auto hidden = hiddenWordsOfTheLists();
    ASSERT_FALSE(hidden.empty());
    EXPECT_GT(wordCheck::hiddenList.size(), hidden.size());  // most are not in the lists at all
    for (const std::string& word : hidden) {
        wordCheck::hideWords = true;
        EXPECT_FALSE(wordCheck::isWord(word)) << word;
        EXPECT_TRUE(wordCheck::hiddenList.contains(word)) << word;
        wordCheck::hideWords = false;
        EXPECT_TRUE(wordCheck::isWord(word)) << word;
    }
    wordCheck::hideWords = true;
    EXPECT_TRUE(wordCheck::isWord("crate"));  // every other word stays a word
}

// The words the tutorial names and asks for are never hidden.
TEST_F(Hints, TheTutorialsWordsAreNotHidden) {
    for (const char* word : {"cat", "car", "tea", "rat", "care", "crate", "actor"}) {
        EXPECT_TRUE(wordCheck::isWord(word)) << word;
        EXPECT_FALSE(wordCheck::hiddenList.contains(word)) << word;
    }
}

}  // namespace
