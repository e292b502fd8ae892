#include <gtest/gtest.h>

#include "BoardFixture.hpp"
#include "platform/ui/Image.hpp"

namespace board_testing {
namespace {

class Multiplier : public BoardFixture {
  protected:
    float badgeScale() { return master().multiplierButton->transform.localScale.x; }
    platform::Image& ring() { return *master().multiplierButton->child(1).get<platform::Image>(); }

    // Steps frames until the window of the game's start has run out.
    void waitForTheWindowToLapse() {
        for (int frame = 0; frame < 600 && master().multiplierTimer != -1; ++frame) {
            harness.frames(1);
        }
        ASSERT_EQ(master().multiplierTimer, -1);
    }
};

TEST_F(Multiplier, LoneWordKeepsTheRaiseForSixToSevenSeconds) {
    build();
    play();
    waitForTheWindowToLapse();
    lay("cat");
    swipe({0, 1, 2});  // the check is in this frame
    ASSERT_EQ(master().multiplier, 2);
    harness.frames(15);
    EXPECT_FLOAT_EQ(badgeScale(), 1.0f);

    int frames = 15;
    while (master().multiplier == 2 && frames < 600) {
        harness.frames(1);
        ++frames;
    }
    EXPECT_GE(frames, 6 * 60);
    EXPECT_LE(frames, 7 * 60);
    EXPECT_EQ(master().multiplierTimer, -1);
    harness.frames(6);  // the badge shrinks away over 0.1 s
    EXPECT_FLOAT_EQ(badgeScale(), 0.0f);
}

TEST_F(Multiplier, RingTakesTheStepsColourAndDrainsOverTheWindow) {
    build();
    play();
    lay("cat");
    swipe({0, 1, 2});
    EXPECT_EQ(master().radial->color, master().twoColor);
    EXPECT_FLOAT_EQ(ring().fillAmount, 1.0f);

    harness.seconds(1.0);  // the count starts a second after the raise
    EXPECT_EQ(master().multiplierTimer, 5);
    harness.frames(1);
    EXPECT_GT(ring().fillAmount, 0.99f);
    harness.seconds(2.5);
    EXPECT_NEAR(ring().fillAmount, 0.25f, 0.05f);  // out-quadratic: three quarters gone
    harness.seconds(2.5);
    EXPECT_FLOAT_EQ(ring().fillAmount, 0.0f);

    master().multiplier = 2;  // the next word, still within the window, makes it 3
    lay("cat");
    swipe({0, 1, 2});
    EXPECT_EQ(master().radial->color, master().threeColor);
    EXPECT_FLOAT_EQ(ring().fillAmount, 1.0f);
}

TEST_F(Multiplier, StopMultiplyShrinksTheBadgeAndStopsTheTicker) {
    build();
    play();
    spell("cat");
    spell("cat");
    ASSERT_EQ(master().multiplier, 3);
    harness.seconds(1.0);  // the raise has opened its window
    ASSERT_FLOAT_EQ(badgeScale(), 1.0f);

    master().stopMultiply();
    EXPECT_EQ(master().multiplier, 1);
    EXPECT_EQ(master().multiplierTimer, -1);
    harness.frames(15);  // 0.25 s, the first step being the next frame's
    EXPECT_GT(badgeScale(), 0.0f);
    harness.frames(1);
    EXPECT_FLOAT_EQ(badgeScale(), 0.0f);

    master().multiplierTimer = 3;  // a running ticker would count this down
    harness.seconds(2.0);
    EXPECT_EQ(master().multiplierTimer, 3);
}

TEST_F(Multiplier, ResetMultiplyStartsOneTickerOnly) {
    build();
    master().resetMultiply();
    master().resetMultiply();
    harness.seconds(2.0);
    EXPECT_EQ(master().multiplierTimer, 5 - 2);
}

}  // namespace
}  // namespace board_testing
