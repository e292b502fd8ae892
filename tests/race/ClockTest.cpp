/*
 * Plays the race clock through frame by frame: its start allowance, the label and bar, the pulse
 * at ten seconds, added time, running out and the continue offer. The Clock fixture brings a race
 * scene to a running level; its tests then put a value into the timer or let frames pass and read
 * the outcome from the stats component and the board. Counting needs both a started clock and open
 * play, so tests switch either one off to see the clock stand. Tests without the fixture cover the
 * number formats, the totals of a run and a separate animation that counts up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "RaceScene.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Resources.hpp"
#include "platform/render/FontAtlasLoader.hpp"
#include "platform/render/TextLayout.hpp"
#include "platform/render/UiFrame.hpp"
#include "platform/ui/Slider.hpp"
#include "race/ClockFormat.hpp"
#include "race/TimerAnimationScript.hpp"

namespace {

using namespace race_test;

// A level running on the clock: level 0 of the first world, 60 s.
class Clock : public ::testing::Test {
  protected:
    // Brings the level to the point where the clock counts. UpdateTime(true) fills the timer and
    // starts it, but it stands until startedLevel is set, which comes last.
    Clock() {
        race.board->levelStarted = true;
        race.levels().makeWorld();
        race.levels().makeGoals();
        race.levels().startMoving();
        stats().UpdateTime(true);
        race.board->startedLevel = true;
    }

    StatsManagerScript& stats() { return *race.course.stats; }
    std::string label() { return stats().timerText->text; }
    // The pulse shows as a scale above 1; x stands for the whole label.
    float labelScale() { return stats().timerText->object().transform.localScale.x; }

    // Runs frames until the clock has run out and its reaction has happened.
    void runOut() {
        race.levels().goalDistance = 1e6f;  // the clock wins this race: no finish stops it
        // The limit of 200 s of frames is far above the 60 s allowance; it keeps a clock that
        // never reaches 0 from running the loop without end.
        race.framesUntil([&] { return stats().timer <= 0.0f; }, 200 * 60);
        race.harness.frames(1);
    }

    RaceScene race;
};

TEST(ClockLabels, ShowWholeSecondsFromTenAndTenthsBelow) {
    struct Case {
        float seconds;
        const char* whole;
        const char* tenths;
    };
    // Whole seconds are cut off while tenths are rounded, so 9.96 gives "9" in one form and "10.0"
    // in the other.
    const Case cases[] = {{59.7f, "59", "59.7"},
                          {10.0f, "10", "10.0"},
                          {9.96f, "9", "10.0"},
                          {9.74f, "9", "9.7"},
                          {0.03f, "0", "0.0"}};
    for (const Case& c : cases) {
        EXPECT_EQ(wholeSeconds(c.seconds), c.whole) << c.seconds;
        EXPECT_EQ(tenthsOfSeconds(c.seconds), c.tenths) << c.seconds;
    }
}

TEST_F(Clock, StartsFromTheWorldsAllowanceForTheLevel) {
    EXPECT_FLOAT_EQ(stats().timerEnd, 60.0f);
    EXPECT_FLOAT_EQ(stats().timer, 60.0f);
    race.levels().currentWorld = 1;
    race.levels().currentLevel = 4;
    stats().UpdateTime(true);
    // In the world with index 1 a level has 70 s and 3 s more for each level index: 70 + 4 * 3 =
    // 82.
    EXPECT_FLOAT_EQ(stats().timerEnd, 70.0f + 4 * 3.0f);
    EXPECT_TRUE(stats().timeStarted);
}

TEST_F(Clock, LabelAndBarFollowTheClock) {
    const platform::Slider& bar = *stats().timerBar;
    struct Case {
        float timer;
        const char* shown;
    };
    // Game time stands still, so the clock shows exactly the value it was given.
    race.engine().time().setTimeScale(0.0);
    // The label changes its form at ten: exactly 10 still shows "10", while 9.96 already shows
    // tenths and so reads "10.0". The bar is the share of the 60 s allowance, for example 59.7 /
    // 60 = 0.995.
    for (const Case& c : {Case{59.7f, "59"}, Case{10.0f, "10"}, Case{9.96f, "10.0"},
                          Case{9.74f, "9.7"}, Case{0.03f, "0.0"}}) {
        stats().timer = c.timer;
        stats().bounced = true;  // no pulse in the way
        race.harness.frames(1);
        EXPECT_EQ(label(), c.shown) << c.timer;
        EXPECT_FLOAT_EQ(bar.value, c.timer / 60.0f) << c.timer;
    }
    stats().timer = -0.5f;  // out of time: label and bar keep their last values
    // Marks the continue offer as used, so running out does not open its panel here.
    stats().saidNo = true;
    race.harness.frames(1);
    EXPECT_EQ(label(), "0.0");
    EXPECT_FLOAT_EQ(bar.value, 0.03f / 60.0f);
}

// Every read-out from 99.9 s down to 0.0 s, "10.0" among them, fits inside the ring round the
// clock, in the game's own font.
TEST_F(Clock, EveryReadOutFitsInsideItsRing) {
    platform::Log log;
    const platform::FontAtlas font = platform::loadFontAtlas(
        platform::Resources::defaultRoot() / "fonts/Comfortaa-Bold.ttf", log);
    const platform::Object& ring = race.course.stats->radial->object();
    const platform::Vec2 ringSize = ring.rect()->sizeDelta;
    // The thickness is a share of the ring's size and is taken off on both sides; the smaller side
    // decides if the ring is not square.
    const float inside =
        std::min(ringSize.x, ringSize.y) * (1.0f - 2.0f * platform::ui_look::kRingThickness);
    platform::Text& shown = *stats().timerText;
    float widest = 0.0f;
    std::string widestText;
    // Counting in whole tenths avoids the rounding error that would build up from taking 0.1 off a
    // float a thousand times.
    for (int tenths = 999; tenths >= 0; --tenths) {
        // One frame on, the clock stands at this value and its label shows it.
        stats().timer = static_cast<float>(tenths) / 10.0f + 1.0f / 60.0f;
        race.harness.frames(1);
        // The box is 2000 units wide, far more than a read-out needs, so the measured width is
        // that of the text and not of its limits.
        const platform::TextLayout layout = platform::layoutText(
            shown.runs(), font.metrics, {{-1000.0f, -1000.0f}, {1000.0f, 1000.0f}},
            platform::Text::Align::Center);
        // front() and back() below must not be called on an empty list, so the test stops here if
        // nothing was laid out.
        ASSERT_FALSE(layout.glyphs.empty()) << tenths;
        // Measured from the left edge of the first glyph to the right edge of the last one.
        const float width = layout.glyphs.back().max.x - layout.glyphs.front().min.x;
        if (width > widest) {
            widest = width;
            widestText = shown.text;
        }
    }
    EXPECT_LE(widest, inside) << "\"" << widestText << "\" is " << widest << " wide in a ring of "
                              << inside;
}

TEST_F(Clock, CountsOnlyWhilePlayIsOpen) {
    race.harness.seconds(1.0);
    EXPECT_NEAR(stats().timer, 59.0f, 1e-3f);
    // The clock itself stays started; closing play is enough to hold it at 59.
    race.board->startedLevel = false;
    race.harness.seconds(1.0);
    EXPECT_NEAR(stats().timer, 59.0f, 1e-3f);
}

TEST_F(Clock, TenSecondPulseRunsOnceAndTurnsTheLabelRed) {
    // Just above ten, so the clock crosses the mark after about three frames. The eight seconds
    // that follow end at about 2 s, before running out could interfere.
    stats().timer = 10.05f;
    float largest = 0.0f;
    int grownFrames = 0;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        race.harness.frames(1);
        largest = std::max(largest, labelScale());
        if (labelScale() > 1.0f)
            ++grownFrames;
    }
    EXPECT_FLOAT_EQ(largest, 1.25f);
    EXPECT_TRUE(stats().bounced);
    // The frames with an enlarged label are counted over all eight seconds, so a pulse that came
    // back each second would go over the limit.
    EXPECT_LT(grownFrames, 40);  // two short pulses within the first 0.55 s, then no more
    EXPECT_FLOAT_EQ(labelScale(), 1.0f);
    EXPECT_EQ(stats().timerText->color, platform::Color::red());

    // A new start also clears bounced, so the pulse can run again in the next level.
    stats().UpdateTime(true);  // the next clock start turns it white again
    race.harness.frames(8);
    EXPECT_EQ(stats().timerText->color, platform::Color::white());
    EXPECT_FALSE(stats().bounced);
}

TEST_F(Clock, AShortClockPulsesAtOnceButNotBelowOneSecond) {
    // The timer jumps past the ten second mark. The pulse therefore has to depend on being below
    // ten, not on a frame that crosses it.
    stats().timer = 8.0f;
    race.harness.frames(1);
    EXPECT_TRUE(stats().bounced);

    // Without a new start bounced would still be true from the first half, and the check below
    // would say nothing about 0.9 s.
    stats().UpdateTime(true);
    stats().timer = 0.9f;
    race.harness.frames(1);
    EXPECT_FALSE(stats().bounced);
}

TEST_F(Clock, AddedTimeNeverRaisesTheClockAboveItsStart) {
    struct Case {
        float timer;
        float added;
        float after;
    };
    // The ceiling is the 60 s the clock started from: 57 + 5 stops at 60 and 30 + 5 gives 35. A
    // clock slightly below zero is not raised to 0 first, so -0.2 + 10 gives 9.8.
    for (const Case& c : {Case{60.0f, 5.0f, 60.0f}, Case{57.0f, 5.0f, 60.0f},
                          Case{30.0f, 5.0f, 35.0f}, Case{-0.2f, 10.0f, 9.8f}}) {
        stats().timer = c.timer;
        // addTime returns a sequence that the board has to start. No frame is run before the
        // check, so the time must be added within startSequence.
        race.board->startSequence(stats().addTime(c.added), stats());
        EXPECT_FLOAT_EQ(stats().timer, c.after) << c.timer;
    }
}

TEST_F(Clock, RunningOutOffersTheContinueOnceAndStopsTheRun) {
    runOut();
    EXPECT_TRUE(stats().isShowingVideo);
    EXPECT_FALSE(race.board->startedLevel);
    EXPECT_EQ(race.speed(), 0.0f);
    // The button takes taps only while the offer is open; hideVideo switches that off again.
    EXPECT_TRUE(stats().nextButton->raycastTarget);
    const float stopped = stats().timer;
    race.harness.seconds(2.0);  // the offer waits for the player; the clock stands
    EXPECT_FLOAT_EQ(stats().timer, stopped);
    EXPECT_FALSE(race.harness.logged("GAME OVER"));

    // The continue video: ten more seconds, play open again, the flight restarted.
    race.board->startSequence(stats().addTime(10.0f), stats());
    race.board->startedLevel = true;
    stats().hideVideo();
    race.levels().startMoving();
    EXPECT_FALSE(stats().isShowingVideo);
    // hideVideo records that the offer is spent, which is what makes the next run-out final.
    EXPECT_TRUE(stats().saidNo);
    EXPECT_FALSE(stats().nextButton->raycastTarget);
    // The clock had stopped slightly below zero, so adding ten gives a little less than 10; the
    // tolerance allows for that.
    EXPECT_NEAR(stats().timer, 10.0f, 0.05f);

    // The label stays red without a second pulse, and the second run-out ends the run.
    float largest = 0.0f;
    // The condition is evaluated as the frames pass, so it also records the largest label scale on
    // the way. The limit is twice the ten seconds needed.
    race.framesUntil(
        [&] {
            largest = std::max(largest, labelScale());
            return stats().timer <= 0.0f;
        },
        20 * 60);
    race.harness.frames(1);
    EXPECT_FLOAT_EQ(largest, 1.0f);
    EXPECT_EQ(stats().timerText->color, platform::Color::red());
    EXPECT_FALSE(stats().isShowingVideo);
    EXPECT_EQ(race.harness.loggedCount("GAME OVER"), 1u);
    race.harness.seconds(1.0);
    // The clock stays at or below zero, yet the end of the run is not reported again in later
    // frames.
    EXPECT_EQ(race.harness.loggedCount("GAME OVER"), 1u);
}

TEST_F(Clock, ContinueButtonIsHiddenBelowThreeQuartersOfTheWay) {
    race.levels().progressGoal->value = 0.5f;
    // The button is shown beforehand, so finding it hidden proves that showVideo switched it off.
    race.course.stats->continueButton->setActive(true);
    stats().showVideo();
    EXPECT_FALSE(stats().continueButton->activeSelf());
    EXPECT_FALSE(stats().continueText->activeSelf());
    EXPECT_TRUE(stats().isShowingVideo);  // the panel still opens and waits
}

TEST_F(Clock, ContinueButtonMayShowFromThreeQuartersOfTheWay) {
    int shown = 0;
    // At 0.8 of the way chance decides, so one call proves nothing. Forty calls must show the
    // button more than 5 and fewer than 35 times, which rules out "always" and "never".
    for (int attempt = 0; attempt < 40; ++attempt) {
        // Both objects are hidden before each attempt, so what is visible afterwards comes from
        // this showVideo call alone.
        stats().continueButton->setActive(false);
        stats().continueText->setActive(false);
        race.levels().progressGoal->value = 0.8f;
        stats().showVideo();
        EXPECT_EQ(stats().continueButton->activeSelf(), stats().continueText->activeSelf());
        if (stats().continueButton->activeSelf())
            ++shown;
    }
    EXPECT_GT(shown, 5);
    EXPECT_LT(shown, 35);
}

TEST_F(Clock, StopRecordsTheTimeOfTheRun) {
    race.harness.seconds(12.0);
    stats().UpdateTime(false);
    // The recorded time is what was used up: about 60 - 48 = 12 s.
    EXPECT_NEAR(stats().totalTime, 12.0f, 0.02f);
    EXPECT_FALSE(stats().timeStarted);
    const float left = stats().timer;
    // Play is still open here, so it is the stopped clock, with timeStarted false, that keeps the
    // timer from moving.
    race.harness.seconds(1.0);
    EXPECT_FLOAT_EQ(stats().timer, left);
}

TEST(RunTotals, KeepTheBestOfTheRun) {
    RaceScene race;
    StatsManagerScript& stats = *race.course.stats;
    stats.resetStats();
    // With no entries the average must come out as 0, not as a division by zero.
    stats.UpdateAverage();
    EXPECT_FLOAT_EQ(stats.averagePointPerWord, 0.0f);  // no word with a time tile

    // Score and speed keep their highest value (40, not 65), while words are counted and letters
    // added up: 4 + 5 = 9.
    stats.UpdateScore(40);
    stats.UpdateScore(25);
    stats.UpdateWords();
    stats.UpdateWords();
    stats.UpdateLetters(4);
    stats.UpdateLetters(5);
    stats.UpdateLongest({"w", "o", "r", "d"});
    stats.UpdateLongest({"b", "i", "r", "d", "s"});
    stats.UpdateLongest({"f", "l", "i", "e", "s"});  // a tie keeps the earlier word
    stats.UpdateSpeed(12);
    stats.UpdateSpeed(9);
    // Averaged over its entries and not over the words: (6 + 9) / 2 = 7.5.
    stats.pointArray = {6.0f, 9.0f};
    stats.UpdateAverage();
    EXPECT_EQ(stats.totalScore, 40);
    EXPECT_EQ(stats.totalWords, 2);
    EXPECT_EQ(stats.totalLetters, 9);
    EXPECT_EQ(stats.longestWord, "birds");
    EXPECT_EQ(stats.longestWordLetters, 5);
    EXPECT_EQ(stats.topSpeed, 12);
    EXPECT_FLOAT_EQ(stats.averagePointPerWord, 7.5f);

    stats.resetStats();
    EXPECT_EQ(stats.totalScore + stats.totalWords + stats.totalLetters + stats.topSpeed, 0);
    EXPECT_TRUE(stats.longestWord.empty());
    EXPECT_TRUE(stats.pointArray.empty());
}

TEST(TimerAnimation, CountsUpToSixtyInFiveSeconds) {
    platform::Harness harness;
    // Filled in by the scene's builder, so it is valid only after loadNow has run.
    platform::Text* shown = nullptr;
    harness.engine().scenes().add("label", [&](platform::Scene&) {
        platform::Object& object = harness.engine().create("clock");
        auto& animation = object.add<TimerAnimationScript>();
        // The animation is given its label while the scene is being built, before its first frame
        // runs.
        animation.timerText = shown = &object.add<platform::Text>();
    });
    harness.engine().scenes().loadNow("label");
    harness.frames(1);
    EXPECT_EQ(shown->text, "0.0");
    harness.seconds(2.5);
    EXPECT_NEAR(std::stof(shown->text), 30.0f, 1.5f);  // about half way, where it runs fastest
    harness.seconds(2.5);
    // One frame beyond the five seconds, so rounding in the summed frame times cannot leave the
    // count just short of 60.
    harness.frames(1);
    EXPECT_EQ(shown->text, "60.0");
}

}  // namespace
