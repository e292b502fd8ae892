// The longest frame of game logic while a returning player's start passes from the tutorial's
// scene onto the menu: the scene's first frame, then the hand-over a second later, the frame
// that builds the game scene and the one that starts it. Each start is a fresh process as far
// as the game can tell (no words held yet) in the same data folder, which the first start
// fills. No sound is added: synthesising it is no part of these frames (the window makes it on
// a thread of its own) and would leave the caches cold for them.
#include <benchmark/benchmark.h>

#include <algorithm>  // Required for: std::max
#include <chrono>     // Required for: std::chrono::steady_clock
#include <filesystem>

#include "app/GameScene.hpp"
#include "board/dictionary/wordCheck.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/io/Settings.hpp"
#include "support/Harness.hpp"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrames = 60 * 2;    // the hand-over comes after one second
constexpr int kHandOverFrom = 30;  // frames from here on count as the hand-over's

struct Longest {
    double firstFrame = 0.0;  // seconds
    double handOver = 0.0;
};

Longest playAStart(const std::filesystem::path& folder) {
    wordCheck::wordList = {};
    platform::Harness harness(3, folder);
    harness.engine().settings().setInt("tutorialPlayed", 1);
    plumtrel::addGameScenes(harness.engine(), 0);
    harness.engine().scenes().loadNow("tutorialScene");
    Longest longest;
    for (int frame = 0; frame < kFrames; ++frame) {
        const Clock::time_point start = Clock::now();
        harness.frames(1);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        double& slot = frame < kHandOverFrom ? longest.firstFrame : longest.handOver;
        slot = std::max(slot, seconds);
    }
    return longest;
}

void BM_LongestFrameFromTutorialToMenu(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "plumtrel-hand-over-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    playAStart(folder);  // a new player's start writes the files that a return reads
    double firstFrames = 0.0;
    double handOvers = 0.0;
    for (auto _ : state) {
        const Longest longest = playAStart(folder);
        state.SetIterationTime(std::max(longest.firstFrame, longest.handOver));
        firstFrames += longest.firstFrame;
        handOvers += longest.handOver;
    }
    const double starts = static_cast<double>(state.iterations());
    state.counters["first frame ms"] = 1000.0 * firstFrames / starts;
    state.counters["hand-over ms"] = 1000.0 * handOvers / starts;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LongestFrameFromTutorialToMenu)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
