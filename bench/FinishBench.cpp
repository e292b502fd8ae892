// The longest frame of game logic across a won level's finish, headless: the frame the bird
// passes the goal (the run's records are saved, a new best score each time), the finish that
// stores the stars and the level's coins as one change, the result, the end card and the way
// on to the next level. The data folder is a real one on the disk, so that its syncs are
// waited for as a player's phone waits for them; the wait for the last save when the game
// ends is not timed. A tap's press and release are timed as one
// step, which can only overstate the longest frame.
#include <benchmark/benchmark.h>

#include <algorithm>  // Required for: std::max
#include <chrono>     // Required for: std::chrono::steady_clock
#include <filesystem>

#include "app/GameScene.hpp"
#include "board/Master.hpp"
#include "board/records/PlayerInfo.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/SceneManager.hpp"
#include "race/LevelManagerScript.hpp"
#include "screens/level/EndcardScript.hpp"
#include "support/Harness.hpp"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLevelCoins = 20;  // paid into the purse by each finish

// Times every step and keeps the longest, in seconds.
class LongestStep {
  public:
    template <class Step>
    void operator()(Step step) {
        const Clock::time_point start = Clock::now();
        step();
        longest_ = std::max(longest_, std::chrono::duration<double>(Clock::now() - start).count());
    }
    void frames(platform::Harness& harness, int count) {
        for (int i = 0; i < count; ++i)
            (*this)([&] { harness.frames(1); });
    }
    double seconds() const { return longest_; }

  private:
    double longest_ = 0.0;
};

// One game of level 1 from its start to the next level under way; gives its longest step from
// the moment the bird is put past the goal, during the countdown (the goal counts once the
// countdown is over).
double playAFinish(const std::filesystem::path& folder, platform::SaveMode saves, int bestScore) {
    platform::Harness harness(3, folder, saves);
    plumtrel::addGameScenes(harness.engine(), 1);
    harness.engine().scenes().loadNow("gameScene1");
    harness.frames(1);
    plumtrel::Master& board = *plumtrel::Master::master;
    while (board.lettersInHand.empty())
        harness.frames(1);
    const plumtrel::LevelManagerScript& course = *plumtrel::LevelManagerScript::instance;
    board.currentCoins = kLevelCoins;
    plumtrel::PlayerInfo::bestScore = bestScore;  // a record to save at the goal
    board.worldCam->transform.localPosition.z = course.goalDistance + 1.0f;

    LongestStep longest;
    while (!plumtrel::EndcardScript::instance->levelEnded)
        longest([&] { harness.frames(1); });
    longest.frames(harness, 90);
    longest([&] { harness.tap("nextButton"); });
    longest.frames(harness, 90);
    longest([&] { harness.tap("nextLevelButton"); });
    longest.frames(harness, 150);
    return longest.seconds();
}

void BM_LongestFrameAcrossAFinish(benchmark::State& state, platform::SaveMode saves) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "plumtrel-finish-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    int bestScore = 0;
    playAFinish(folder, saves, ++bestScore);  // the first start writes the files that follow
    double worst = 0.0;
    for (auto _ : state) {
        const double longest = playAFinish(folder, saves, ++bestScore);
        state.SetIterationTime(longest);
        worst = std::max(worst, longest);
    }
    state.counters["worst ms"] = 1000.0 * worst;  // the longest frame of all the games
    std::filesystem::remove_all(folder);
}
// The game's saves in the background, and made at once on the frame as before the writer
// thread. A fixed count of games: the timed frames are a small part of each, so the library
// would play hundreds to fill its minimum time.
BENCHMARK_CAPTURE(BM_LongestFrameAcrossAFinish, savesInBackground, platform::SaveMode::InBackground)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LongestFrameAcrossAFinish, savesAtOnce, platform::SaveMode::AtOnce)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
