#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/dictionary/wordCheck.hpp"
#include "platform/Services.hpp"
#include "platform/TempFolder.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Resources.hpp"
#include "support/Harness.hpp"

namespace {

using testing_support::TempFolder;
using testing_support::writeBytes;

using Words = std::vector<std::string>;

// The words of the last load, sorted, for comparing and printing.
Words storedWords() {
    const auto held = wordCheck::wordList.words();
    Words words{held.begin(), held.end()};
    std::sort(words.begin(), words.end());
    return words;
}

std::vector<std::string> alphabet() {
    std::vector<std::string> letters;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        letters.emplace_back(1, letter);
    }
    return letters;
}

// Word lists written into a temporary assets folder, read through the game's services.
class Dictionary : public ::testing::Test {
  protected:
    TempFolder assets;
    platform::Resources resources{assets.path()};
    platform::Log log{false};
    platform::Services previous = platform::services();  // restored after the test

    void SetUp() override {
        std::filesystem::create_directory(assets.path() / "Dictionary");
        writeList("hidden-words", "");  // packaged with every dictionary; hides nothing here
        auto services = previous;
        services.resources = &resources;
        services.log = &log;
        platform::installServices(services);
    }
    void TearDown() override {
        wordCheck::wordList = {};
        platform::installServices(previous);
    }

    void writeList(std::string_view name, std::string_view text) {
        writeBytes(assets.path() / "Dictionary" / (std::string(name) + ".txt"), text);
    }
};

TEST_F(Dictionary, LineEndsAndBlankLinesDoNotChangeTheWords) {
    // The last list starts with a UTF-8 byte order mark, split off so its escape ends there.
    for (const std::string_view text :
         {"cat\ndog\n", "cat\r\ndog\r\n", "cat\rdog", "\n\ncat\r\n\r\n\n\rdog\n\n",
          "\xEF\xBB\xBF"
          "cat\r\ndog"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        writeList("en", text);
        wordCheck::setLanguage("en");
        EXPECT_EQ(storedWords(), (Words{"cat", "dog"}));
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(Dictionary, TrimmedWordMatchesQueriesInAnyCase) {
    writeList("en", "  cat  \n\tdog\t\r\n");
    wordCheck::setLanguage("en");

    EXPECT_EQ(storedWords(), (Words{"cat", "dog"}));
    for (const std::string_view query : {"cat", "CAT", "Cat", "cAt", "DOG"}) {
        EXPECT_TRUE(wordCheck::isWord(query)) << query;
    }
    for (const std::string_view query : {"ca", "cats", " cat", "cat "}) {
        EXPECT_FALSE(wordCheck::isWord(query)) << query;
    }
}

TEST_F(Dictionary, WordWithCapitalsIsKeptAsWrittenAndNeverMatches) {
    writeList("en", "Cat\n");
    wordCheck::setLanguage("en");

    EXPECT_EQ(storedWords(), (Words{"Cat"}));
    for (const std::string_view query : {"Cat", "cat", "CAT"}) {
        EXPECT_FALSE(wordCheck::isWord(query)) << query;
    }
}

TEST_F(Dictionary, QueryLongerThanTheStackCopyIsLoweredToo) {
    const std::string longWord = "pneumonoultramicroscopicsilicovolcanoconiosis";
    writeList("en", longWord + "\n");
    wordCheck::setLanguage("en");

    EXPECT_TRUE(wordCheck::isWord("PNEUMONOULTRAMICROSCOPICSILICOVOLCANOCONIOSIS"));
    EXPECT_FALSE(wordCheck::isWord(longWord + "s"));
}

TEST_F(Dictionary, WordInTwoLetterListsIsStoredOnceAndLoggedWithTheSecondEntry) {
    writeList("a", "cat\nant\n");
    writeList("b", "bee\n  cat \r\n");
    wordCheck::setLanguage(std::vector<std::string>{"a", "B"});

    EXPECT_EQ(storedWords(), (Words{"ant", "bee", "cat"}));
    // The entry as given and the line as it stands, blanks included.
    EXPECT_EQ(log.lines(), std::deque<std::string>{"B,   cat "});
}

TEST_F(Dictionary, DamagedOrHugeListsAreLoggedInAFewShortLines) {
    std::string repeated;
    for (int i = 0; i < 10000; ++i)
        repeated += "cat\n";
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> logged;  // the log's last lines
    };
    const std::vector<Case> cases = {
        {"binary",
         std::string("cat\n\x00\x01\xFF\nant\n", 12),
         {"dictionary resource Dictionary/a: lines holding characters other than letters: 1, "
          "the first \"??\xFF\""}},
        {"a word with a digit",
         "cat\nc4t\nc 5\nant\n",
         {"dictionary resource Dictionary/a: lines holding characters other than letters: 2, "
          "the first \"c4t\""}},
        {"a line of 200,000 characters",
         "cat\n" + std::string(200000, '#'),
         {"dictionary resource Dictionary/a: lines holding characters other than letters: 1, "
          "the first \"" +
          std::string(80, '#') + "... (200000 bytes)\""}},
        {"a word repeated 10,000 times",
         repeated,
         {"a, cat", "dictionary resource Dictionary/a: ... and 9994 more words already held"}},
        {"larger than a word list",
         std::string(5 * 1024 * 1024, 'a'),
         {"cannot use resource Dictionary/a.txt: it is larger than 4194304 bytes",
          "missing dictionary resource Dictionary/a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        writeList("a", c.text);
        wordCheck::setLanguage(std::vector<std::string>{"a"});
        ASSERT_GE(log.lines().size(), c.logged.size());
        EXPECT_LE(log.lines().size(), platform::kReportsShown + 1);
        const auto last = log.last(c.logged.size());
        EXPECT_EQ(std::vector<std::string>(last.begin(), last.end()), c.logged);
        for (const std::string& line : log.lines())
            EXPECT_LT(line.size(), 200u);
    }
}

TEST_F(Dictionary, EmptyWordIsNeverAWord) {
    writeList("a", "   \n\t\nant\n \r\n");
    writeList("b", "  \nbee\n");
    wordCheck::setLanguage(std::vector<std::string>{"a", "b"});

    EXPECT_EQ(storedWords(), (Words{"ant", "bee"}));
    EXPECT_FALSE(wordCheck::isWord(""));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(Dictionary, MissingLetterListIsLoggedAndTheOthersLoad) {
    writeList("a", "ant\n");
    writeList("c", "cat\n");
    wordCheck::setLanguage(std::vector<std::string>{"a", "b", "c"});

    EXPECT_EQ(storedWords(), (Words{"ant", "cat"}));
    EXPECT_EQ(log.lines(), std::deque<std::string>{"missing dictionary resource Dictionary/b"});
}

TEST_F(Dictionary, EachLoadStartsFromAnEmptySet) {
    writeList("a", "ant\n");
    writeList("en", "cat\n");
    wordCheck::setLanguage(std::vector<std::string>{"a"});
    wordCheck::setLanguage("en");
    EXPECT_EQ(storedWords(), (Words{"cat"}));

    wordCheck::setLanguage(std::vector<std::string>{"a"});
    EXPECT_EQ(storedWords(), (Words{"ant"}));

    wordCheck::setLanguage("fr");
    EXPECT_TRUE(wordCheck::wordList.empty());
    EXPECT_EQ(log.lines(), std::deque<std::string>{"missing dictionary resource Dictionary/fr"});
}

// A load of the same lists that the set already holds is skipped; anything that may have made
// the set differ from what those lists hold loads them again. The lists change on disk after
// the first load, so the words show which load the set holds.
TEST_F(Dictionary, LoadUnlessHeldReadsTheListsAgainOnlyWhenTheSetMayDiffer) {
    platform::Resources sameFolder{assets.path()};
    struct Case {
        const char* between;                  // what happens after the first load
        std::function<void()> act;            // that, done
        std::vector<std::string> askedAgain;  // the entries of the second load
        Words expected;                       // the words the set then holds
    };
    const Words first{"ant", "bee"};
    const Words fresh{"axe", "bat"};
    const std::vector<Case> cases{
        {"nothing", [] {}, {"a", "b"}, first},
        {"other entries", [] {}, {"a"}, {"axe"}},
        {"a single-file load", [] { wordCheck::setLanguage("en"); }, {"a", "b"}, fresh},
        {"the set replaced", [] { wordCheck::wordList = {}; }, {"a", "b"}, fresh},
        {"a word added", [] { wordCheck::wordList.insert("cow"); }, {"a", "b"}, fresh},
        {"other resources on the same folder",
         [&] { platform::services().resources = &sameFolder; },
         {"a", "b"},
         fresh},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.between);
        platform::services().resources = &resources;
        writeList("a", "ant\n");
        writeList("b", "bee\n");
        writeList("en", "cat\n");
        wordCheck::setLanguageUnlessHeld({"a", "b"});
        ASSERT_EQ(storedWords(), first);

        writeList("a", "axe\n");
        writeList("b", "bat\n");
        c.act();
        wordCheck::setLanguageUnlessHeld(c.askedAgain);
        EXPECT_EQ(storedWords(), c.expected);
        wordCheck::wordList = {};
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(Dictionary, LoadUnlessHeldTriesAgainAfterALoadThatFoundNoWords) {
    wordCheck::setLanguageUnlessHeld({"a"});
    writeList("a", "ant\n");
    wordCheck::setLanguageUnlessHeld({"a"});
    EXPECT_EQ(storedWords(), (Words{"ant"}));
    EXPECT_EQ(log.lines(), std::deque<std::string>{"missing dictionary resource Dictionary/a"});
}

// The load put off by setLanguageLater reads nothing until it runs, and a word checked before
// then waits for it instead of being judged against an empty set.
TEST_F(Dictionary, PutOffLoadRunsAtTheFirstCheckOrWhenAsked) {
    writeList("a", "ant\n");
    writeList("c", "cat\n");
    wordCheck::setLanguageLater({"a", "c"});
    EXPECT_TRUE(wordCheck::wordList.empty());
    EXPECT_TRUE(wordCheck::isWord("CAT"));
    EXPECT_EQ(storedWords(), (Words{"ant", "cat"}));

    wordCheck::setLanguageLater({"a"});
    EXPECT_EQ(storedWords(), (Words{"ant", "cat"}));  // the last load stands until it runs
    wordCheck::loadPending();
    EXPECT_EQ(storedWords(), (Words{"ant"}));
    writeList("a", "axe\n");
    wordCheck::loadPending();  // it ran once: nothing waits any more
    EXPECT_EQ(storedWords(), (Words{"ant"}));

    // A load in between replaces the one put off, which never runs afterwards.
    wordCheck::setLanguageLater({"a"});
    wordCheck::setLanguage(std::vector<std::string>{"c"});
    EXPECT_FALSE(wordCheck::isWord("axe"));
    EXPECT_EQ(storedWords(), (Words{"cat"}));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(Dictionary, PackedFormIsReadOnlyWhenNoLetterListIsPackaged) {
    writeList("packed", "!ant$bee$cat\"r");
    wordCheck::setLanguage(std::vector<std::string>{"a", "C"});
    EXPECT_EQ(storedWords(), (Words{"ant", "car", "cat"}));
    EXPECT_EQ(log.lines(),
              std::deque<std::string>{"dictionary read from Dictionary/packed: 3 words"});

    // One list is enough for the packed form to stay unread; the other is missing as before.
    log.clear();
    writeList("a", "axe\n");
    wordCheck::setLanguage(std::vector<std::string>{"a", "C"});
    EXPECT_EQ(storedWords(), (Words{"axe"}));
    EXPECT_EQ(log.lines(), std::deque<std::string>{"missing dictionary resource Dictionary/c"});
}

TEST_F(Dictionary, WithNeitherListsNorPackedFormEachListIsMissing) {
    wordCheck::setLanguage(std::vector<std::string>{"a", "b"});
    EXPECT_TRUE(wordCheck::wordList.empty());
    EXPECT_EQ(log.lines(), (std::deque<std::string>{"missing dictionary resource Dictionary/a",
                                                    "missing dictionary resource Dictionary/b"}));
}

TEST_F(Dictionary, PackagedListsLoadCleanlyAndKnowCommonWords) {
    platform::Resources packaged{platform::Resources::defaultRoot()};
    platform::services().resources = &packaged;

    wordCheck::setLanguage(alphabet());

    // Each word stands in the list of its first letter only, so nothing is logged.
    EXPECT_EQ(log.lines(), std::deque<std::string>{});
    for (const std::string_view word : {"cat", "house", "zebra", "Quick", "JUMPS"}) {
        EXPECT_TRUE(wordCheck::isWord(word)) << word;
    }
    for (const std::string_view word : {"", "xqzt", "catt", "housez", "zzzebra"}) {
        EXPECT_FALSE(wordCheck::isWord(word)) << word;
    }
}

}  // namespace

// A dictionary component placed in a scene loads its single list when the scene starts.
TEST(DictionaryComponent, LoadsItsDefaultListAtSceneStart) {
    platform::Harness harness;
    harness.engine().scenes().add("words", [&](platform::Scene& scene) {
        scene.create("dictionary").add<wordCheck>().defaultLanguage = "z";
    });
    harness.engine().scenes().loadNow("words");
    harness.frames(1);
    EXPECT_TRUE(wordCheck::isWord("zebra"));
    EXPECT_FALSE(wordCheck::isWord("apple"));  // only the one list was loaded
}
