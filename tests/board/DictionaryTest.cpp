#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "board/wordCheck.hpp"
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
    writeList("packed", "0ant\n0bee\n0cat\n2r\n");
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
