#pragma once
#include <optional>

#include "progress/daily/CalendarDate.hpp"

namespace platform {
class Engine;
}

namespace plumtrel {

// Registers the game's scenes: "tutorialScene" (number 0) and "gameScene1" (number 1). The
// game scene holds the menu, the board, the course and its managers, the level's screens from
// the countdown to the end card, and a launcher that opens on the menu (`level` 0) or starts
// `level` through its countdown. The game opens in the tutorial scene, which runs the tutorial
// for a new player (or always, with `alwaysTutorial`) and hands over to the game scene.
// The daily race is `dailyDate`'s, or today's (UTC) when none is given.
void addGameScenes(platform::Engine& engine, int level, bool alwaysTutorial = false,
                   std::optional<CalendarDate> dailyDate = std::nullopt);

// Makes every synthesised sound known to the engine's sound system, in the order the game
// first needs them; in the background when the sound system makes clips there.
void addSounds(platform::Engine& engine);

}  // namespace plumtrel
