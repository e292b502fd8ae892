// The owned-skins file's text: what a file lists, and a purchase added to it.
#include <gtest/gtest.h>

#include "progress/skins/OwnedSkinsText.hpp"

namespace {

using plumtrel::OwnedSkinsText;

TEST(OwnedSkinsText, ReadsTheIndexesAndSkipsEveryOtherPiece) {
    struct Case {
        const char* text;
        std::vector<int> indexes;
        std::size_t skipped;
    };
    const Case cases[] = {
        {"0", {0}, 0},
        {"0\n1\n4", {0, 1, 4}, 0},
        {"0\n1\n", {0, 1}, 1},  // the empty piece after a trailing line feed
        {"0\r\n1", {0, 1}, 0},  // Windows line ends
        {"0\r\n1\r\n", {0, 1}, 1},
        {"0\r\r\n1", {1}, 1},  // "0\r": only the carriage return before the line feed ends it
        {"x", {}, 1},
        {"", {}, 1},
        {" 2\n2 \n+2\n2", {2}, 3},                    // blanks and signs are not part of an index
        {"0\n0\n1", {0, 1}, 1},                       // listed twice
        {"-1\n10\n99999999999999999999\n3", {3}, 3},  // outside the table of 10, or of int
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const OwnedSkinsText::Read read = OwnedSkinsText::parse(c.text, 10);
        EXPECT_EQ(read.indexes, c.indexes);
        EXPECT_EQ(read.skipped.size(), c.skipped);
    }
    EXPECT_EQ(OwnedSkinsText::parse("0\r\r\n1", 10).skipped.front(),
              "line 1 \"0\\r\" is not a skin index");
}

TEST(OwnedSkinsText, APurchaseIsAddedOnceAndKeepsEveryLine) {
    struct Case {
        const char* text;
        int bought;
        const char* written;
    };
    const Case cases[] = {
        {"0", 1, "0\n1"},
        {"0\n1", 1, "0\n1"},           // already listed: unchanged
        {"0\n1\n", 2, "0\n1\n2"},      // no empty line left between
        {"0\r\n1", 2, "0\r\n1\r\n2"},  // the file's own line ends
        {"0\r\n1", 1, "0\r\n1"},
        {"0\r\r\n1", 2, "0\r\r\n1\r\n2"},  // the damaged line stays
        {"x", 0, "x\n0"},
        {"0\n12", 3, "0\n12\n3"},  // a skin this game does not know is kept
        {"", 0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(OwnedSkinsText::withIndex(c.text, c.bought), c.written);
    }
}

}  // namespace
