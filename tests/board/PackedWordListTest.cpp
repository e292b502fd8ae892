#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/dictionary/PackedWordList.hpp"
#include "board/dictionary/wordCheck.hpp"
#include "platform/Services.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Resources.hpp"

namespace {

using namespace std::string_literals;  // a case below holds a NUL byte
using Words = std::vector<std::string>;
using Lines = std::deque<std::string>;

Words sorted(const WordSet& set) {
    const auto held = set.words();
    Words words{held.begin(), held.end()};
    std::sort(words.begin(), words.end());
    return words;
}

PackedWordList::Letters everyLetter() {
    return PackedWordList::Letters{}.set();
}

// The packed reader with its faults going to a log of its own.
class PackedWords : public ::testing::Test {
  protected:
    platform::Log log{false};
    platform::Services previous = platform::services();  // restored after the test

    void SetUp() override {
        auto services = previous;
        services.log = &log;
        platform::installServices(services);
    }
    void TearDown() override { platform::installServices(previous); }
};

TEST_F(PackedWords, DamagedWordsAreSkippedAndTheRestDecodes) {
    struct Case {
        std::string text;
        Words words;
        Lines log;
    };
    const std::string longest(63, 'b');  // the largest count drops all of it
    const std::vector<Case> cases = {
        {"!cat\"r#ow", {"car", "cat", "cow"}, {}},
        // Line ends are passed over, so a word a line reads as well.
        {"\r\n!cat\r\n\"r\r\n", {"car", "cat"}, {}},
        {"!abcdefghij\"k+z", {"abcdefghij", "abcdefghik", "z"}, {}},
        {"!" + longest + "`a", {"a", longest}, {}},
        {"cat!dog", {"dog"}, {"packed dictionary word 1: letters before the first count"}},
        // The first word drops nothing; a later one cannot drop more than the last good word.
        {"\"at!cat%s!s",
         {"cat", "cats"},
         {"packed dictionary word 1: count longer than the previous word",
          "packed dictionary word 3: count longer than the previous word"}},
        // A skipped word is not the base of the next one.
        {"!cat\"b!ca t\"{\"x\x00y!caf\xC3\xA9!s"s,
         {"cab", "cabs", "cat"},
         {"packed dictionary word 3: character outside a-z",
          "packed dictionary word 4: character outside a-z",
          "packed dictionary word 5: character outside a-z",
          "packed dictionary word 6: character outside a-z"}},
        {"!!cat\"\n",
         {"cat"},
         {"packed dictionary word 1: no letters", "packed dictionary word 3: no letters"}},
        {"!cat$cat\"t",
         {"cat"},
         {"packed dictionary word 2: word already held",
          "packed dictionary word 3: word already held"}},
        // However damaged the file, the log gets a few lines: the rest are summed up.
        {"!cat!!!!!!!!\"r",
         {"car", "cat"},
         {"packed dictionary word 2: no letters", "packed dictionary word 3: no letters",
          "packed dictionary word 4: no letters", "packed dictionary word 5: no letters",
          "packed dictionary word 6: no letters",
          "packed dictionary: ... and 3 more damaged words"}},
    };
    for (const auto& [text, words, lines] : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        log.clear();
        WordSet set;
        EXPECT_EQ(PackedWordList::addTo(set, text, everyLetter()), words.size());
        EXPECT_EQ(sorted(set), words);
        EXPECT_EQ(log.lines(), lines);
    }
}

TEST_F(PackedWords, KeepsOnlyTheWordsOfTheChosenLetters) {
    WordSet set;
    PackedWordList::Letters letters;
    letters.set(0).set(2);
    EXPECT_EQ(PackedWordList::addTo(set, "!ant#pe$bee$cat", letters), 3u);
    EXPECT_EQ(sorted(set), (Words{"ant", "ape", "cat"}));
    EXPECT_TRUE(log.lines().empty());
}

// Run tools/build_dictionary.py --pack-only after changing the lists.
TEST_F(PackedWords, PackagedPackedFileHoldsExactlyTheWordsOfTheLetterLists) {
    const platform::Resources packaged{platform::Resources::defaultRoot()};
    const auto text = packaged.text(PackedWordList::resource);
    ASSERT_TRUE(text) << "assets/Dictionary/packed.txt is missing";
    WordSet packed;
    PackedWordList::addTo(packed, *text, everyLetter());
    EXPECT_TRUE(log.lines().empty());

    wordCheck::wordList = {};
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const auto list = packaged.text("Dictionary/" + std::string(1, letter));
        ASSERT_TRUE(list) << letter;
        wordCheck::addList(std::string(1, letter), *list);
    }
    const auto lists = std::move(wordCheck::wordList);
    wordCheck::wordList = {};

    const auto fromPacked = sorted(packed);
    const auto fromLists = sorted(lists);
    ASSERT_EQ(fromPacked.size(), fromLists.size()) << "the packed file is stale";
    const auto [p, l] = std::mismatch(fromPacked.begin(), fromPacked.end(), fromLists.begin());
    EXPECT_TRUE(p == fromPacked.end())
        << "the packed file is stale: it holds " << *p << " where the lists hold " << *l;
}

}  // namespace
