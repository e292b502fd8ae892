// A phone turned on its side holds the game still under a cover until it is upright again;
// tablets and desktop windows on their side are tall enough to play.
#include <gtest/gtest.h>

#include "platform/core/Covers.hpp"
#include "platform/web/TurnHold.hpp"
#include "support/Harness.hpp"

namespace {

using platform::TurnHold;

TEST(TurnHold, OnlyAWindowOnItsSideTooShortForTheColumnAsksToTurn) {
    struct Case {
        const char* window;
        double width, height;
        bool turn;
    };
    // The two 1000-wide rows bracket the limit. They fit a column 9/16 as wide as the window is
    // high: 568 gives 319.5, just under 320, and 570 gives 320.6. By that measure the square
    // window's column is too narrow as well (281), but it is not wider than it is high, so turning
    // would not help.
    const Case cases[] = {
        {"phone on its side", 844, 390, true},
        {"large phone on its side", 932, 430, true},
        {"small phone on its side", 568, 320, true},
        {"column a hair narrower than 320", 1000, 568, true},
        {"column a hair wider than 320", 1000, 570, false},
        {"phone upright", 390, 844, false},
        {"small phone upright", 320, 568, false},
        {"tablet upright", 768, 1024, false},
        {"tablet on its side", 1024, 768, false},
        {"desktop window", 1280, 720, false},
        {"square window", 500, 500, false},
        {"hidden page", 0, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TurnHold::asksToTurn(c.width, c.height), c.turn) << c.window;
}

TEST(TurnHold, TurningStopsTheGamesTimeUntilThePhoneIsUprightAgain) {
    platform::Harness harness;
    platform::Covers& covers = harness.engine().covers();
    TurnHold hold(covers);
    EXPECT_FALSE(hold.windowIs(390, 844)) << "upright from the start: nothing to hold";

    // windowIs() returns true only when the hold begins or ends, so repeating the same size gives
    // false.
    EXPECT_TRUE(hold.windowIs(844, 390));
    EXPECT_FALSE(hold.windowIs(844, 390)) << "a cover is opened once, not every frame";
    EXPECT_EQ(harness.engine().time().timeScale(), 0.0);
    ASSERT_NE(covers.top(), nullptr);
    EXPECT_EQ(covers.top()->kind, "turn");

    EXPECT_TRUE(hold.windowIs(390, 844));
    EXPECT_FALSE(hold.holding());
    EXPECT_EQ(harness.engine().time().timeScale(), 1.0);
    EXPECT_EQ(covers.top(), nullptr);
}

TEST(TurnHold, AnAdUnderTheHoldStaysFrozenAndDeafToTheBackKey) {
    platform::Harness harness;
    platform::Covers& covers = harness.engine().covers();
    int adBacks = 0;
    // Opened before the hold, so the hold's cover lies on top of it and takes the back key first.
    const platform::Covers::Id ad = covers.open({"interstitial", {}, [&] { ++adBacks; }});
    {
        // The inner scope destroys the hold while the ad is still open, to test its destructor.
        TurnHold hold(covers);
        hold.windowIs(844, 390);
        harness.key(platform::Key::Escape);
        EXPECT_EQ(adBacks, 0) << "the back key reached an ad the player cannot see";
        hold.windowIs(390, 844);
        // Closing the hold's cover must not restore the time scale while another cover remains.
        EXPECT_EQ(harness.engine().time().timeScale(), 0.0) << "time restarted under the ad";
        hold.windowIs(844, 390);
    }  // a hold that ends while the phone is on its side lets go of its cover
    EXPECT_EQ(covers.top()->kind, "interstitial");
    // With the hold gone the ad is on top again, so the same key now reaches its callback, exactly
    // once.
    harness.key(platform::Key::Escape);
    EXPECT_EQ(adBacks, 1);
    covers.close(ad);
    EXPECT_EQ(harness.engine().time().timeScale(), 1.0);
}

}  // namespace
