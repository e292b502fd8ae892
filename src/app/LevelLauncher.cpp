#include "app/LevelLauncher.hpp"

#include <algorithm>  // Required for: std::clamp
#include <string>

#include "board/Master.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/Text.hpp"
#include "progress/LevelNumbering.hpp"
#include "progress/PlayerScript.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/WorldManagerScript.hpp"
#include "screens/UIManagerScript.hpp"

namespace plumtrel {

void LevelLauncher::start() {
    startSequence(launch());
}

platform::Sequence LevelLauncher::launch() {
    level = std::clamp(level, 1, kLastLevel);
    const std::string title = "LEVEL " + std::to_string(level);
    if (PlayerScript* player = PlayerScript::instance) {
        player->selectedLevel = level;
        player->selectedWorld = worldOfLevel(level);
        player->updateLetters();
    }
    if (LevelManagerScript* course = LevelManagerScript::instance) {
        course->currentWorld = worldOfLevel(level) - 1;
        course->currentLevel = placeInWorld(level);
        course->levelID = level;
        if (course->levelText != nullptr)
            course->levelText->text = title;
        course->initLevels();  // the world's colours and distances, the course at its start
        course->makeGoals();
    }
    if (WorldManagerScript* scenery = WorldManagerScript::instance) {
        scenery->spacingInt = 25;
        scenery->startSequence(scenery->makeWorlds(), *scenery);
    }
    UIManagerScript* screens = UIManagerScript::instance;
    if (screens != nullptr) {
        if (screens->levelEndText != nullptr)
            screens->levelEndText->text = title;
        screens->fadeEndcard(screens->gamebuttons, screens->endcardText, 0.0f, 0.25f);
        if (screens->endcardParent != nullptr)
            screens->endcardParent->setActive(false);
        screens->startSequence(screens->timerStart());
    }
    co_await platform::wait(1.0);

    if (LevelManagerScript* course = LevelManagerScript::instance) {
        course->velocity = 1.1f;
        course->startMoving();
    }
    if ((screens = UIManagerScript::instance) != nullptr)
        screens->fadeEndcard(screens->gamebuttons, screens->gameTexts, 1.0f, 0.25f);
    if (Master* board = Master::master) {
        board->levelStarted = true;
        board->startGame();
        board->turnOnLetters();
    }
}

}  // namespace plumtrel
