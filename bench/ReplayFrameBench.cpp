// One frame of game logic during play after 1, 10 and 100 plays in one process, the way a
// player goes on: runs that fail on the clock and are retried from the end card, and runs
// that reach the goal and go on with NEXT LEVEL, all without reloading the scene. The figure
// stays flat when nothing a run leaves behind outlives it.
#include <benchmark/benchmark.h>

#include "app/GameScene.hpp"
#include "board/Master.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/world/Collider.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/StatsManagerScript.hpp"
#include "screens/level/EndcardScript.hpp"
#include "support/Harness.hpp"

namespace {

using namespace plumtrel;

constexpr int kFlightFrames = 60 * 8;    // each run flies this long before it ends
constexpr int kMeasuredFrames = 60 * 5;  // the frames measured, early in the last run
constexpr int kWaitLimit = 60 * 120;     // no wait within a run lasts longer than this

class Player {
  public:
    Player() {
        addSounds(harness_.engine());
        addGameScenes(harness_.engine(), 1);
        harness_.engine().scenes().loadNow("gameScene1");
        tick();  // scene start: the board registers itself
    }

    // Waits for play to open (closing the interstitial that every fourth run brings as soon as
    // it can close), then flies on with a boost every two seconds.
    void flyOn(int frames) {
        until([this] {
            closeCover();
            return Master::master->startedLevel && !EndcardScript::instance->levelEnded;
        });
        for (int frame = 1; frame <= frames; ++frame) {
            tick();
            if (frame % 120 == 0)
                Master::master->GUIstuff("birdPower");
        }
    }

    // One whole run: the odd ones fail on the clock and are retried, the even ones are moved
    // on past the goal and go to the next level.
    void playRun(int number) {
        flyOn(kFlightFrames);
        if (number % 2 == 1) {
            StatsManagerScript::instance->timer = 0.5f;
            until([] { return StatsManagerScript::instance->isShowingVideo; });
            harness_.tap("noThanksButton");
            endAndTap("retryLevelButton");
        } else {
            LevelManagerScript& course = *LevelManagerScript::instance;
            Master::master->worldCam->transform.localPosition.z = course.goalDistance + 1.0f;
            endAndTap("nextButton");
            harness_.seconds(1.5);
            harness_.tap("nextLevelButton");
        }
    }

    void tick() { harness_.frames(1); }

    // What a run could leave behind: objects, the active boxes among them, running tweens.
    void count(benchmark::State& state) {
        std::size_t objects = 0;
        std::size_t colliders = 0;
        for (platform::Object* root : harness_.engine().roots()) {
            root->visit([&](platform::Object&) { ++objects; });
            colliders += root->getAllInChildren<platform::Collider>().size();
        }
        state.counters["objects"] = static_cast<double>(objects);
        state.counters["colliders"] = static_cast<double>(colliders);
        state.counters["tweens"] = static_cast<double>(harness_.engine().tweens().count());
    }

  private:
    void closeCover() {
        const platform::Covers::Cover* cover = harness_.engine().covers().top();
        if (cover == nullptr)
            return;
        if (cover->kind == "dialog") {
            harness_.tap("laterButton");  // the review asked for on the way to level 10
        } else if (cover->secondsLeft && cover->secondsLeft() <= 0.0) {
            harness_.tap("adCloseButton");
        }
    }
    template <class Condition>
    void until(Condition done) {
        for (int frame = 0; !done() && frame < kWaitLimit; ++frame)
            tick();
    }
    void endAndTap(const char* button) {
        until([] { return EndcardScript::instance->levelEnded; });
        harness_.seconds(1.5);
        harness_.tap(button);
    }

    platform::Harness harness_{3};
};

void BM_GameFrameAfterPlays(benchmark::State& state) {
    Player player;
    const auto plays = static_cast<int>(state.range(0));
    for (int run = 1; run < plays; ++run)
        player.playRun(run);
    player.flyOn(0);
    for (auto _ : state)
        player.tick();
    player.count(state);
}
BENCHMARK(BM_GameFrameAfterPlays)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
