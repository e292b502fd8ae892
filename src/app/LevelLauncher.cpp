#include "app/LevelLauncher.hpp"

#include <algorithm>  // Required for: std::clamp

#include "progress/PlayerScript.hpp"
#include "progress/levels/Example02Scene.hpp"
#include "race/LevelNumbering.hpp"
#include "race/sound/AudioManagerScript.hpp"
#include "screens/BackButtonManagerScript.hpp"
#include "screens/ScreenSteps.hpp"
#include "screens/UIManagerScript.hpp"

namespace plumtrel {

void LevelLauncher::start() {
    UIManagerScript* screens = UIManagerScript::instance;
    BackButtonManagerScript* back = BackButtonManagerScript::instance;
    // The sound and the back key outlive a scene rebuilt from the settings screen: the new
    // scene has no screen over it, whether it opens on the menu or in a level.
    if (back != nullptr)
        back->showingSettings = back->showingSkins = false;
    if (level == kMenu) {
        if (back != nullptr) {
            back->showingMenu = true;
            back->playingLevel = false;
        }
        if (AudioManagerScript::instance != nullptr)
            AudioManagerScript::instance->showingSettings = false;
        if (screens != nullptr)
            screens->openOnMenu();
        return;
    }
    level = std::clamp(level, 1, kLastLevel);
    if (PlayerScript* player = PlayerScript::instance)
        player->selectedLevel = level;
    if (Example02Scene* list = Example02Scene::instance)
        list->showLevel(level);
    if (back != nullptr) {
        back->showingMenu = false;
        back->playingLevel = true;
    }
    if (AudioManagerScript::instance != nullptr)
        AudioManagerScript::instance->showingSettings = true;  // START stays hidden
    if (screens != nullptr) {
        screens->closeMenuAtOnce();
        screens->startGameTransition();
    }
    makeScenery();  // after the transition has set the course and the spawner up
}

}  // namespace plumtrel
