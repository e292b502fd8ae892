// One frame of game logic during play: the game scene of level 1 after its start, with the
// flight, the clock, the scenery and the tile animations running, stepped on the 60 fps clock.
#include <benchmark/benchmark.h>

#include "app/GameScene.hpp"
#include "board/Master.hpp"
#include "platform/core/SceneManager.hpp"
#include "support/Harness.hpp"

namespace {

constexpr int kFramesPerRun = 60 * 30;  // a level is replayed every 30 s, long before its end

// Loads the game scene afresh and plays until the level is under way.
void startLevel(platform::Harness& harness) {
    harness.engine().scenes().loadNow("gameScene1");
    harness.seconds(3.0);
}

void BM_GameFrameDuringPlay(benchmark::State& state) {
    platform::Harness harness(3);
    plumtrel::addSounds(harness.engine());
    plumtrel::addGameScenes(harness.engine(), 1);
    startLevel(harness);
    int frame = 0;
    for (auto _ : state) {
        harness.engine().tick(platform::Harness::kFrame);
        // Every two seconds a boost keeps the flight, its sequences and tweens busy.
        if (++frame % 120 == 0)
            plumtrel::Master::master->GUIstuff("birdPower");
        if (frame % kFramesPerRun == 0) {
            state.PauseTiming();
            startLevel(harness);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_GameFrameDuringPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
