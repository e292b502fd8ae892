// The command line's window size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.hpp"

namespace {

TEST(Options, TheWindowOpensPortraitUnlessGivenAWholeSize) {
    std::string error;
    auto plain = plumtrel::parseOptions({}, error);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->windowWidth, 540);
    EXPECT_EQ(plain->windowHeight, 960);

    struct Case {
        const char* size;
        bool valid;
        int width, height;
    };
    // Both ends of the range are tried: 1 and 16384 pass, 0 and 16385 do not. The separator is one
    // lowercase x without spaces, and both numbers must be there.
    const Case cases[] = {
        {"390x844", true, 390, 844}, {"1x16384", true, 1, 16384}, {"0x844", false, 0, 0},
        {"390x16385", false, 0, 0},  {"390", false, 0, 0},        {"390x", false, 0, 0},
        {"x844", false, 0, 0},       {"390x844x2", false, 0, 0},  {"-390x844", false, 0, 0},
        {"390X844", false, 0, 0},    {"390 x 844", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // The string is shared by all cases, so an earlier message must not show up in this case's
        // failure output.
        error.clear();
        auto options = plumtrel::parseOptions({"--window", c.size}, error);
        // Stops the test on a mismatch, because the branch below dereferences the result.
        ASSERT_EQ(options.has_value(), c.valid) << error;
        if (c.valid) {
            EXPECT_EQ(options->windowWidth, c.width);
            EXPECT_EQ(options->windowHeight, c.height);
        } else {
            EXPECT_EQ(error, std::string("--window takes a size such as 390x844: ") + c.size);
        }
    }
    // A flag with nothing after it gets its own message, distinct from that of a malformed size.
    EXPECT_FALSE(plumtrel::parseOptions({"--window"}, error));
    EXPECT_EQ(error, "--window needs a value");
}

TEST(Options, TheDailyRaceTakesAnExistingDayAndRefusesAnythingElse) {
    std::string error;
    auto today = plumtrel::parseOptions({}, error);
    ASSERT_TRUE(today);
    // Without the flag the date stays empty; the parser does not fill in a day itself.
    EXPECT_FALSE(today->date);
    // 2028 is a leap year, so February 29 exists; the same day in 2026 is refused below.
    auto given = plumtrel::parseOptions({"--date", "2028-02-29"}, error);
    ASSERT_TRUE(given);
    ASSERT_TRUE(given->date);
    EXPECT_EQ(given->date->text(), "2028-02-29");
    // Being a real day is not enough: 2026-12-5 lacks the two-digit day and 25-12-2026 has the
    // parts in the wrong order.
    for (const char* bad : {"2026-02-29", "2026-12-5", "25-12-2026", "tomorrow", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(plumtrel::parseOptions({"--date", bad}, error));
        EXPECT_EQ(error, std::string("--date takes a day such as 2026-12-25 (YYYY-MM-DD): ") + bad);
    }
    EXPECT_FALSE(plumtrel::parseOptions({"--date"}, error));
    EXPECT_EQ(error, "--date needs a value");
}

}  // namespace
