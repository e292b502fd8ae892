#pragma once
// The real game scene opened on one level through its countdown, with the managers that the
// tests of a level's start and end reach, on the deterministic clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <utility>

#include "app/GameScene.hpp"
#include "board/Master.hpp"
#include "platform/core/SceneManager.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/StatsManagerScript.hpp"
#include "screens/UIManagerScript.hpp"
#include "screens/level/EndcardScript.hpp"
#include "support/Harness.hpp"

namespace screens_test {

struct LevelGame {
    platform::Harness harness;

    LevelGame(int level, std::uint64_t seed, std::filesystem::path dataFolder = {})
        : harness(seed, std::move(dataFolder)) {
        plumtrel::addSounds(harness.engine());
        plumtrel::addGameScenes(harness.engine(), level);
        harness.engine().scenes().loadNow("gameScene1");
        harness.frames(1);
    }
    plumtrel::Master& board() { return *plumtrel::Master::master; }
    plumtrel::LevelManagerScript& course() { return *plumtrel::LevelManagerScript::instance; }
    plumtrel::StatsManagerScript& stats() { return *plumtrel::StatsManagerScript::instance; }
    plumtrel::UIManagerScript& screens() { return *plumtrel::UIManagerScript::instance; }
    plumtrel::EndcardScript& endcard() { return *plumtrel::EndcardScript::instance; }

    template <class Condition>
    void until(Condition done, double limitSeconds = 120.0) {
        for (int frame = 0; !done() && frame < limitSeconds * 60; ++frame)
            harness.frames(1);
        ASSERT_TRUE(done());
    }
};

}  // namespace screens_test
