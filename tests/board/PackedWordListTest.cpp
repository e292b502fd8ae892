#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/PackedWordList.hpp"
#include "board/wordCheck.hpp"
#include "platform/Services.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Resources.hpp"

namespace {

using namespace std::string_view_literals;  // a case below holds a NUL byte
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

TEST_F(PackedWords, DamagedLinesAreSkippedAndTheRestDecodes) {
    struct Case {
        std::string_view text;
        Words words;
        Lines log;
    };
    const std::vector<Case> cases = {
        {"0cat\n2r\n1ow", {"car", "cat", "cow"}, {}},
        {"0cat\r\n2r\r\n", {"car", "cat"}, {}},
        {"0abcdefghij\n9k\n", {"abcdefghij", "abcdefghik"}, {}},
        {"0cat\n\n2r\n", {"car", "cat"}, {"packed dictionary line 2: blank line"}},
        {"\r\n0cat\n", {"cat"}, {"packed dictionary line 1: blank line"}},
        {"0cat\nr\n-2r\n2b\n",
         {"cab", "cat"},
         {"packed dictionary line 2: no prefix digit",
          "packed dictionary line 3: no prefix digit"}},
        // The first word shares nothing; a later one cannot share more than the last good word.
        {"1at\n0cat\n4s\n3s\n",
         {"cat", "cats"},
         {"packed dictionary line 1: prefix longer than the previous word",
          "packed dictionary line 3: prefix longer than the previous word"}},
        // A skipped word is not the base of the next line.
        {"0cat\n2R\n2b\n0ca t\n0caf\xC3\xA9\n2x\x00y\n"sv,
         {"cab", "cat"},
         {"packed dictionary line 2: character outside a-z",
          "packed dictionary line 4: character outside a-z",
          "packed dictionary line 5: character outside a-z",
          "packed dictionary line 6: character outside a-z"}},
        {"0\n0cat\n", {"cat"}, {"packed dictionary line 1: no letters"}},
        {"0cat\n3\n0cat\n",
         {"cat"},
         {"packed dictionary line 2: word already held",
          "packed dictionary line 3: word already held"}},
        // However damaged the file, the log gets a few lines: the rest are summed up.
        {"0cat\n\n\n\n\n\n\n\n\n2r",
         {"car", "cat"},
         {"packed dictionary line 2: blank line", "packed dictionary line 3: blank line",
          "packed dictionary line 4: blank line", "packed dictionary line 5: blank line",
          "packed dictionary line 6: blank line",
          "packed dictionary: ... and 3 more damaged lines"}},
    };
    for (const auto& [text, words, lines] : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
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
    EXPECT_EQ(PackedWordList::addTo(set, "0ant\n1pe\n0bee\n0cat\n", letters), 3u);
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
