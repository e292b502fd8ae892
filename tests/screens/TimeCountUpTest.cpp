// The time count-up over a won level's result panel, in the real game scene on the
// deterministic clock: where the count lands, the bands it marks on its way, when it runs, that
// it lands in the band of the stars the run earned, and that leaving the result stops it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Master.hpp"
#include "platform/core/Input.hpp"
#include "platform/core/Object.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "race/ClockFormat.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/StatsManagerScript.hpp"
#include "screens/LevelGame.hpp"
#include "screens/UIManagerScript.hpp"
#include "screens/level/EndcardScript.hpp"

namespace {

using namespace plumtrel;

constexpr float kOne = 10.0f;  // the bounds of the test's world
constexpr float kTwo = 20.0f;
constexpr float kThree = 30.0f;

struct Game : screens_test::LevelGame {
    Game() : LevelGame(1, 7) {
        until([&] { return board().startedLevel && !board().lettersInHand.empty(); });
    }
    // The world and level played, as the bands read them.
    void bands(int place, int multiplier) {
        LevelManagerScript::oneWorld& world =
            course().allWorlds[static_cast<std::size_t>(course().currentWorld)];
        world.oneTime = kOne;
        world.twoTime = kTwo;
        world.threeTime = kThree;
        world.difficultyMultiplier = multiplier;
        course().currentLevel = place;
    }
    void countUp(float clockLeft, int stars) {
        stats().timer = clockLeft;
        endcard().stars = stars;
        screens().startSequence(screens().showPlace());
    }
    float markerAlpha(int band) {
        return screens()
            .birdObjects[static_cast<std::size_t>(band)]
            ->get<platform::Image>()
            ->alpha();
    }
    platform::Image& marker(int band) {
        return *screens().birdObjects[static_cast<std::size_t>(band)]->get<platform::Image>();
    }
    // Past the goal with the clock at `clockLeft`, then on to the result panel.
    void winWith(float clockLeft) {
        stats().timer = clockLeft;
        board().worldCam->transform.localPosition.z = course().goalDistance + 1.0f;
        until([&] { return screens().phase.current() == Phase::Result; });
    }
};

bool sameColour(platform::Color a, platform::Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// The table runs the count-up on the result panel with the clock and the stars it is given.
TEST(TimeCountUp, LandsInTheBandOfTheClockLeftAndOffersTheWayOn) {
    constexpr int kNone = 3;
    struct Case {
        int place, multiplier;
        float clockLeft;
        int band;  // kNone: past the last band
        int stars;
    };
    const Case cases[] = {
        {0, 3, 9.9f, 0, 1},   {0, 3, kOne, 1, 2},   // a bound belongs to the band above it
        {2, 3, 15.9f, 0, 1},  {2, 3, 16.0f, 1, 2},  // the allowance: the place times the multiplier
        {0, 3, 29.9f, 2, 3},  {0, 3, kThree, kNone, 3}, {4, 0, kThree, kNone, 3},
        {2, 3, kThree, 2, 0},  // a run without stars offers RETRY
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.place) + " " + std::to_string(c.clockLeft));
        Game game;
        UIManagerScript& screens = game.screens();
        game.winWith(40.0f);
        game.harness.seconds(2.0);  // the game's own count-up has landed
        game.bands(c.place, c.multiplier);
        game.countUp(c.clockLeft, c.stars);
        game.harness.seconds(2.0);
        EXPECT_FALSE(screens.timerGoing);
        for (int band = 0; band < 3; ++band) {
            EXPECT_FLOAT_EQ(game.markerAlpha(band), band == c.band ? 0.5f : 0.0f) << band;
            if (band == c.band) {
                EXPECT_TRUE(sameColour(game.marker(band).color, screens.completeColor));
            }
        }
        if (c.band == kNone) {
            EXPECT_FLOAT_EQ(screens.resultCapsule->alpha(), 0.85f);
            EXPECT_TRUE(sameColour(screens.resultCapsule->color, screens.incompleteColor));
            EXPECT_FLOAT_EQ(screens.yourTime->alpha(), 0.0f);
        } else {
            const float slider[] = {0.0f, 0.5f, 1.0f};
            EXPECT_FLOAT_EQ(screens.yourTimeSlider->value, slider[c.band]);
            EXPECT_FLOAT_EQ(screens.resultCapsule->alpha(), 0.5f);
            EXPECT_FLOAT_EQ(screens.yourTime->alpha(), 1.0f);
        }
        EXPECT_EQ(screens.yourTime->text, tenthsOfSeconds(c.clockLeft));
        EXPECT_EQ(screens.yourTime2->text, tenthsOfSeconds(c.clockLeft));
        EXPECT_FLOAT_EQ(screens.yourTime->object().transform.localScale.x, 1.0f);

        platform::Object& offered =
            c.stars != 0 ? *screens.nextButton : *screens.retryText->object().parent();
        EXPECT_TRUE(offered.activeInHierarchy());
        EXPECT_TRUE(offered.get<platform::Button>()->interactable);
        EXPECT_EQ(screens.nextButton->activeSelf(), c.stars != 0);
        EXPECT_EQ(screens.retryLevelButton->activeSelf(), c.stars == 0);
    }
}

TEST(TimeCountUp, MarksEachBandOnceAsTheCountPassesIt) {
    Game game;
    UIManagerScript& screens = game.screens();
    game.bands(0, 0);
    game.winWith(28.0f);  // the clock runs on until the flight's next pass reaches the goal
    std::vector<float> firstLit(3, -1.0f);  // the count when each band's marker lit
    int framesInTheLastBand = 0;
    platform::Tweens& tweens = game.harness.engine().tweens();
    for (int frame = 0; frame < 90; ++frame) {
        // The read-out runs before the frame's tweens: it shows the count as the frame began.
        const float counted = screens.timerTemp;
        const bool wasGoing = screens.timerGoing;
        game.harness.frames(1);
        if (!wasGoing || !screens.timerGoing)
            continue;
        EXPECT_EQ(screens.yourTime->text, tenthsOfSeconds(counted));
        EXPECT_EQ(screens.yourTime2->text, screens.yourTime->text);
        for (int band = 0; band < 3; ++band) {
            if (firstLit[band] < 0.0f && game.markerAlpha(band) > 0.0f)
                firstLit[band] = counted;
        }
        // A band is marked once: its pop is over while the count is still in it.
        if (firstLit[2] >= 0.0f && ++framesInTheLastBand == 20) {
            EXPECT_FALSE(tweens.isTweening(screens.birdObjects[2]));
            EXPECT_FLOAT_EQ(screens.birdObjects[2]->transform.localScale.x, 1.0f);
            EXPECT_FLOAT_EQ(game.markerAlpha(2), 0.45f);
        }
    }
    EXPECT_EQ(framesInTheLastBand >= 20, true);
    EXPECT_GE(firstLit[0], 0.0f);
    EXPECT_LT(firstLit[0], kOne);
    EXPECT_GE(firstLit[1], kOne);
    EXPECT_LT(firstLit[1], kTwo);
    EXPECT_GE(firstLit[2], kTwo);
    EXPECT_FLOAT_EQ(game.markerAlpha(0), 0.0f);  // the bands passed went out again
    EXPECT_FLOAT_EQ(game.markerAlpha(1), 0.0f);
    EXPECT_FLOAT_EQ(game.markerAlpha(2), 0.5f);
    EXPECT_FLOAT_EQ(screens.yourTimeSlider->value, 1.0f);
}

TEST(TimeCountUp, RunsOnlyBetweenTheCountsStartAndItsEnd) {
    Game game;
    UIManagerScript& screens = game.screens();
    game.bands(0, 0);
    game.winWith(15.0f);
    int firstFrame = -1;
    int going = 0;
    for (int frame = 0; frame < 120; ++frame) {
        game.harness.frames(1);
        if (screens.timerGoing) {
            if (firstFrame < 0)
                firstFrame = frame;
            ++going;
        }
    }
    // 0.15 s of the capsule's arrival, then the count's whole second.
    EXPECT_EQ(firstFrame, 8);
    EXPECT_EQ(going, 60);
    EXPECT_FLOAT_EQ(screens.timerTemp, game.stats().timer);
}

TEST(TimeCountUp, AfterCompleteItLandsInTheBandOfTheStarsEarned) {
    // The clock stops at the goal, where it ranks the stars; the count lands on it.
    struct Case {
        float clockLeft;
        int stars;
    };
    const Case cases[] = {{kOne + 3.0f, 2}, {kTwo + 3.0f, 3}, {kOne - 2.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clockLeft);
        Game game;
        game.bands(0, 0);
        game.winWith(c.clockLeft);
        EXPECT_EQ(game.endcard().stars, c.stars);
        const float ranked = game.stats().timer;
        game.harness.seconds(1.0);
        EXPECT_TRUE(game.screens().timerGoing);  // counting while COMPLETE shows
        game.harness.seconds(1.0);
        EXPECT_FALSE(game.screens().timerGoing);
        EXPECT_FLOAT_EQ(game.markerAlpha(c.stars - 1), 0.5f);
        EXPECT_EQ(game.screens().yourTime->text, tenthsOfSeconds(ranked));
        // NEXT leads on to the end card as it did.
        game.harness.tap("nextButton");
        game.until(
            [&] {
                return game.screens().phase.current() == Phase::EndCard &&
                       game.screens().phase.atRest();
            },
            5.0);
        for (int band = 0; band < 3; ++band)
            EXPECT_FLOAT_EQ(game.markerAlpha(band), 0.0f) << band;
        EXPECT_FLOAT_EQ(game.screens().yourTime->alpha(), 0.0f);
    }
}

TEST(TimeCountUp, LeavingTheResultMidCountLeavesNothingRunning) {
    enum class Leave { Next, BackKey };
    for (const Leave leave : {Leave::Next, Leave::BackKey}) {
        SCOPED_TRACE(leave == Leave::Next ? "NEXT" : "back key");
        Game game;
        UIManagerScript& screens = game.screens();
        game.bands(0, 0);
        game.winWith(25.0f);
        game.harness.seconds(0.6);
        ASSERT_TRUE(screens.timerGoing);
        if (leave == Leave::Next)
            game.harness.tap("nextButton");
        else
            game.harness.key(platform::Key::Escape);
        EXPECT_FALSE(screens.timerGoing);
        const float stopped = screens.timerTemp;
        const std::string shown = screens.yourTime->text;
        game.harness.seconds(2.0);
        EXPECT_FALSE(screens.timerGoing);
        EXPECT_FLOAT_EQ(screens.timerTemp, stopped);
        EXPECT_EQ(screens.yourTime->text, shown);
        platform::Tweens& tweens = game.harness.engine().tweens();
        EXPECT_FALSE(tweens.isTweening(&screens));
        for (platform::Object* marker : screens.birdObjects) {
            EXPECT_FLOAT_EQ(marker->get<platform::Image>()->alpha(), 0.0f);
            EXPECT_FLOAT_EQ(marker->transform.localScale.x, 1.0f);
            EXPECT_FALSE(tweens.isTweening(marker));
        }
        for (platform::Graphic* part : {static_cast<platform::Graphic*>(screens.resultCapsule),
                                        static_cast<platform::Graphic*>(screens.yourTime),
                                        static_cast<platform::Graphic*>(screens.resultEndcard)})
            EXPECT_FLOAT_EQ(part->alpha(), 0.0f);
    }
}

}  // namespace
