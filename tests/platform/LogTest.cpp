/*
 * Checks that a log bounded to three lines keeps the newest ones and that its queries see only
 * those.
 */
#include <gtest/gtest.h>

#include "platform/io/Log.hpp"

namespace {

using platform::Log;

TEST(Log, RecordDropsTheOldestLinesBeyondItsBound) {
    Log log(false, 3);
    for (const char* line : {"one", "two", "GAME OVER", "ADD COINS", "GAME OVER"}) {
        log.write(line);
    }
    EXPECT_EQ(log.lines(), (std::deque<std::string>{"GAME OVER", "ADD COINS", "GAME OVER"}));
    EXPECT_EQ(log.last(2), (std::deque<std::string>{"ADD COINS", "GAME OVER"}));
    EXPECT_EQ(log.last(10).size(), 3u);
    EXPECT_FALSE(log.contains("one"));
    // This is just part of a kept line; contains compares whole lines.
    EXPECT_FALSE(log.contains("GAME"));
    EXPECT_EQ(log.count("GAME OVER"), 2u);
}

}  // namespace
