/*
 * Tests how the tile hand is shown and hidden, either by a scale pop or, in fade mode, by alpha.
 * Each case puts the tiles at a known scale, calls fadeIn or fadeOut, steps the harness by frames
 * of 1/60 s and reads the scale back. The starting scale matters, because tiles already in the
 * requested state do not animate. Tiles move in three groups with staggered starts, so tile 0 is
 * read for the earliest motion and tile 8 to see that the last group has finished.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RaceScene.hpp"

namespace {

using namespace race_test;
using platform::Object;

class Fades : public ::testing::Test {
  protected:
    // The game's course fades its tiles; these cases pin the pop unless they say otherwise.
    Fades() { fades().fade = false; }

    AnimationManagerScript& fades() { return *race.course.fades; }
    Object& tile(int i) { return *race.board->tiles[static_cast<std::size_t>(i)]; }
    float scaleOf(int i) { return tile(i).transform.localScale.x; }
    // Writes the transforms directly, without an animation and without touching isOn.
    void setAllScales(float s) {
        for (Object* t : race.board->tiles)
            t->transform.localScale = {s, s, s};
    }

    // The largest scale of tile i over the next `frames` frames.
    float largestScale(int i, int frames) {
        // Starting from the current scale means a tile that only shrinks returns that scale; a
        // larger result proves it grew in between.
        float largest = scaleOf(i);
        for (int f = 0; f < frames; ++f) {
            race.harness.frames(1);
            largest = std::max(largest, scaleOf(i));
        }
        return largest;
    }

    // Members are built before the constructor body runs, so fades() can already be used there.
    RaceScene race;
};

TEST_F(Fades, TheBuilderSplitsTheHandIntoThreeGroups) {
    // The groups are consecutive runs of three, which is why other tests read tiles 0, 3 and 6 as
    // one sample of each group.
    EXPECT_EQ(fades().first, (std::vector<Object*>{&tile(0), &tile(1), &tile(2)}));
    EXPECT_EQ(fades().second, (std::vector<Object*>{&tile(3), &tile(4), &tile(5)}));
    EXPECT_EQ(fades().third, (std::vector<Object*>{&tile(6), &tile(7), &tile(8)}));
}

TEST_F(Fades, PopSizesInAndOutOfTheTutorial) {
    struct Case {
        bool tutorial;
        float scaleSize;
        float pop;
        float normal;
    };
    // With tiles of 0.2 s, seven frames after the call a tile is exactly half way (in-out
    // flash gives 0.5 at the middle) through its pop: 0.5 x pop when it shows from 0, and
    // half way from its normal scale when it hides.
    fades().speed = 0.2f;
    // Outside the tutorial the peak is scaleSize + 0.15, so 0.9 pops to 1.05 and settles at 0.9.
    // In the tutorial scaleSize has no effect: the same 0.9 gives a peak of 1.15 and a normal
    // scale of 1.
    for (const Case c : {Case{true, 0.9f, 1.15f, 1.0f}, Case{false, 0.9f, 1.05f, 0.9f},
                         Case{false, 1.0f, 1.15f, 1.0f}}) {
        race.board->tutorialOn = c.tutorial;
        fades().scaleSize = c.scaleSize;
        // Needed on the first pass, since a hand that is already shown would not pop.
        setAllScales(0.0f);
        fades().fadeIn();
        race.harness.frames(7);
        EXPECT_NEAR(scaleOf(0), 0.5f * c.pop, 1e-5f) << c.tutorial << " " << c.scaleSize;
        race.harness.seconds(1.0);
        EXPECT_FLOAT_EQ(scaleOf(0), c.normal);
        EXPECT_FLOAT_EQ(scaleOf(8), c.normal);

        fades().fadeOut();
        race.harness.frames(7);
        // Hiding first grows the tile from its normal scale: for 0.9 and 1.05 the half-way value
        // is 0.975.
        EXPECT_NEAR(scaleOf(0), 0.5f * (c.normal + c.pop), 1e-5f);
        race.harness.seconds(1.0);
        EXPECT_FLOAT_EQ(scaleOf(0), 0.0f);
        EXPECT_FLOAT_EQ(scaleOf(8), 0.0f);
    }
}

TEST_F(Fades, OutsideTheTutorialShortTilesReachTheFullPop) {
    fades().scaleSize = 0.9f;  // tiles of 0.15 s: the pop lands before the tile settles
    setAllScales(0.0f);
    fades().fadeIn();
    // The scale is sampled once per frame, so the full 1.05 has to be on the tile at the end of
    // some frame.
    EXPECT_NEAR(largestScale(0, 60), 1.05f, 1e-5f);
    EXPECT_FLOAT_EQ(scaleOf(0), 0.9f);
}

TEST_F(Fades, ShowingAHandThatIsShownLeavesItAlone) {
    fades().scaleSize = 1.0f;
    setAllScales(1.0f);
    fades().fadeIn();
    EXPECT_FLOAT_EQ(largestScale(0, 40), 1.0f);
    EXPECT_FLOAT_EQ(scaleOf(0), 1.0f);
}

TEST_F(Fades, TheGroupsStartOneAfterTheOther) {
    setAllScales(0.0f);
    fades().fadeIn();
    race.harness.frames(3);  // 0.05 s: the first group has started, the others wait
    EXPECT_GT(scaleOf(0), 0.0f);
    EXPECT_FLOAT_EQ(scaleOf(3), 0.0f);
    EXPECT_FLOAT_EQ(scaleOf(6), 0.0f);
    // Six frames, 0.1 s, after the call the second group is moving and the third still waits; by
    // frame ten the third has begun.
    race.harness.frames(3);
    EXPECT_GT(scaleOf(3), 0.0f);
    EXPECT_FLOAT_EQ(scaleOf(6), 0.0f);
    race.harness.frames(4);
    EXPECT_GT(scaleOf(6), 0.0f);
}

TEST_F(Fades, ASecondHideWhileShrinkingPopsAgainAndHiddenTilesStayHidden) {
    fades().fadeOut();
    race.harness.frames(12);  // the tiles have popped and are shrinking
    const float shrinking = scaleOf(0);
    // These two checks make sure the second hide meets a tile in mid-motion, neither hidden yet
    // nor at the peak of 1.15.
    ASSERT_GT(shrinking, 0.0f);
    ASSERT_LT(shrinking, 1.15f);
    fades().fadeOut();
    // A result above the scale at the time of the call means the tile grew again before it
    // vanished.
    EXPECT_GT(largestScale(0, 60), shrinking);
    EXPECT_FLOAT_EQ(scaleOf(0), 0.0f);

    fades().fadeOut();  // already at 0: nothing moves
    EXPECT_FLOAT_EQ(largestScale(0, 40), 0.0f);
}

TEST_F(Fades, HidingTurnsTheTilesOffAndShowingTurnsThemOn) {
    fades().fadeOut();
    // No frame runs between call and check: isOn changes at once, not when the animation ends.
    EXPECT_FALSE(tile(4).get<LetterBox>()->isOn);
    fades().fadeIn();
    EXPECT_TRUE(tile(4).get<LetterBox>()->isOn);
}

TEST_F(Fades, FadeModeFadesLabelsAndOverlays) {
    // Overrides the fixture's setting, so alpha is animated in place of scale.
    fades().fade = true;
    const LetterBox& box = *tile(2).get<LetterBox>();
    auto* white = box.whiteBox->get<platform::Image>();
    auto* plate = box.whiteValue->get<platform::Image>();
    fades().fadeOut();
    race.harness.seconds(0.5);
    EXPECT_FLOAT_EQ(box.Letter->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(box.Value->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(white->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(plate->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(scaleOf(2), 1.0f);  // fading never scales

    fades().fadeIn();
    race.harness.seconds(0.5);
    EXPECT_FLOAT_EQ(box.Letter->alpha(), 1.0f);
    // Each part returns to its own alpha, not to a common 1: the value to 0.5, both overlays to
    // 0.8.
    EXPECT_FLOAT_EQ(box.Value->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(white->alpha(), 0.8f);
    EXPECT_FLOAT_EQ(plate->alpha(), 0.8f);
}

TEST_F(Fades, DelayedShowWaitsABitMoreThanAThirdOfATileFade) {
    setAllScales(0.0f);
    // The delay is 0.35 of speed. A slow 0.6 puts it between the two checks, at 12 frames (0.2 s)
    // and 15 frames (0.25 s).
    fades().speed = 0.6f;  // a delay of 0.21 s
    fades().startSequence(fades().fadeInDelay());
    race.harness.frames(12);
    EXPECT_FLOAT_EQ(scaleOf(0), 0.0f);
    race.harness.frames(3);
    EXPECT_GT(scaleOf(0), 0.0f);
}

TEST_F(Fades, TheNewestTileAnimatorTakesOver) {
    // Taken before the replacement exists, because fades() goes through the older script, which is
    // about to be removed.
    Object& olderObject = fades().object();
    Object& newer = race.engine().create("AnimationManager2");
    auto& replacement = newer.add<AnimationManagerScript>();
    // The newer script becomes the instance when created objects are flushed, before a frame has
    // run.
    race.engine().flushCreated();
    EXPECT_EQ(AnimationManagerScript::instance, &replacement);
    race.harness.frames(1);
    // Only the script is removed, a frame later; its object lives on and can still be asked for
    // it.
    EXPECT_EQ(olderObject.get<AnimationManagerScript>(), nullptr);
    EXPECT_EQ(AnimationManagerScript::instance, &replacement);
}

TEST_F(Fades, DevelopmentKeysShowAndHideTheHandOnlyWhenSwitchedOn) {
    race.harness.key(platform::Key::O);  // a player typing an "o"
    race.harness.seconds(1.0);
    EXPECT_FLOAT_EQ(scaleOf(5), 1.0f);
    // The same key that did nothing above now hides the hand, so the switch alone makes the
    // difference.
    race.harness.engine().input().setDevelopmentKeys(true);
    race.harness.key(platform::Key::O);
    race.harness.seconds(1.0);
    EXPECT_FLOAT_EQ(scaleOf(5), 0.0f);
    race.harness.key(platform::Key::P);
    race.harness.seconds(1.0);
    EXPECT_FLOAT_EQ(scaleOf(5), 1.0f);
}

}  // namespace
