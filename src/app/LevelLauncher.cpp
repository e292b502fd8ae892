#include "app/LevelLauncher.hpp"

#include <algorithm>  // Required for: std::clamp
#include <string>

#include "board/Master.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Text.hpp"
#include "progress/PlayerScript.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/WorldManagerScript.hpp"
#include "screens/UIManagerScript.hpp"

namespace plumtrel {

void LevelLauncher::start() {
    if (retryButton != nullptr)
        retryButton->setActive(false);
    startSequence(launch());
}

platform::Sequence LevelLauncher::launch() {
    level = std::clamp(level, 1, 80);
    int world = (level + 9) / 10;
    int place = level % 10 == 0 ? 9 : level % 10 - 1;
    if (PlayerScript* player = PlayerScript::instance) {
        player->selectedLevel = level;
        player->selectedWorld = world;
        player->updateLetters();
    }
    if (LevelManagerScript* course = LevelManagerScript::instance) {
        course->currentWorld = world - 1;
        course->currentLevel = place;
        course->levelID = level;
        if (course->levelText != nullptr)
            course->levelText->text = "LEVEL " + std::to_string(level);
        course->makeWorld();  // the goal of a level is measured from its world's distances
        course->makeGoals();
    }
    if (WorldManagerScript* scenery = WorldManagerScript::instance)
        scenery->spacingInt = 25;
    if (UIManagerScript* screens = UIManagerScript::instance) {
        co_await waitFor(screens->startSequence(screens->startLevel()));
    }
    if (Master* board = Master::master) {
        board->startGame();
        board->turnOnLetters();
    }
}

bool LevelLauncher::runEnded() const {
    const Master* board = Master::master;
    const LevelManagerScript* course = LevelManagerScript::instance;
    return (board != nullptr && board->isOver) || (course != nullptr && course->winning);
}

void LevelLauncher::update() {
    if (!offered_ && retryButton != nullptr && runEnded()) {
        offered_ = true;
        startSequence(offerRetry());
    }
}

platform::Sequence LevelLauncher::offerRetry() {
    co_await platform::wait(retryDelay);
    retryButton->transform.localScale = {0, 0, 1};
    retryButton->setActive(true);
    engine().tweens().scale(*retryButton, {1, 1, 1}, 0.3f).setEase(platform::Ease::OutBounce);
}

}  // namespace plumtrel
