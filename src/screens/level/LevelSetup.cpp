#include "screens/level/LevelSetup.hpp"

#include <algorithm>  // Required for: std::clamp
#include <string>

#include "platform/ui/Text.hpp"
#include "progress/PlayerScript.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/LevelNumbering.hpp"
#include "screens/UIManagerScript.hpp"

namespace plumtrel {

void setUpLevel(int level) {
    level = std::clamp(level, 1, kLastLevel);
    const std::string title = "LEVEL " + std::to_string(level);
    if (PlayerScript* player = PlayerScript::instance) {
        player->selectedLevel = level;
        player->selectedWorld = worldOfLevel(level);
        player->updateLetters();
    }
    if (LevelManagerScript* course = LevelManagerScript::instance) {
        course->currentLevel = placeInWorld(level);
        // The course takes the level as its own and lays out the world's colours and
        // distances, with the course at its start.
        course->initLevels(LevelChoice{worldOfLevel(level), level});
        course->makeGoals();
    }
    if (UIManagerScript* screens = UIManagerScript::instance) {
        if (screens->levelEndText != nullptr)
            screens->levelEndText->text = title;
    }
}

}  // namespace plumtrel
