#pragma once
#include <string>
#include <vector>

#include "progress/PlayerScript.hpp"

namespace platform {
class Engine;
class Image;
class Light;
class Object;
class PageView;
class Text;
}  // namespace platform

namespace plumtrel {

class UIManagerScript;

// The menu's objects, for the progress component and the screen manager.
struct MenuParts {
    platform::Object* canvas = nullptr;           // "MenuCanvas": the menu's interface
    platform::Object* light = nullptr;            // "menuLight": the menu light's object
    platform::Light* menuLight = nullptr;         // lights the menu bird in the world's colour
    platform::Image* bokeh = nullptr;             // the backdrop tinted in the world's colour
    platform::Object* worldPages = nullptr;       // "WorldPages"
    platform::PageView* pageView = nullptr;       // its page view
    platform::Object* worldParent = nullptr;      // the pages, one per world
    platform::Object* levelSelect = nullptr;      // "LevelSelect": the list and START
    platform::Image* levelSelectImage = nullptr;  // its backdrop
    platform::Image* startButton = nullptr;       // "StartButton"
    // "SkinsButton" and "SettingsButton", either side of START, and "DailyButton" above the
    // level list: the menu's buttons
    std::vector<platform::Object*> screenButtons;
    platform::Image* shield = nullptr;  // "MenuShield": over the whole menu, clear
    platform::Text* purse = nullptr;    // "MenuCoinCount": the player's coins
};

// The worlds as the menu shows them: their numbers and the colours of the menu light and
// backdrop in each.
std::vector<PlayerScript::oneWorld> menuWorlds();

// Gives the world pages the world table's names (world w takes names[w - 1]).
void nameWorlds(PlayerScript& player, const std::vector<std::string>& names);

// Builds the menu for the 1080 x 1920 reference canvas, ahead of the progress component and
// the course (the list's owner must exist when progress is read, and the menu light must be
// the light the world is drawn with while the menu shows): the back key's object, the level
// list's owner, the menu light, and on its own canvas the tinted backdrop, the world pages
// ("WorldPages", each "WORLD n"), the level list ("LevelList", cells "Level1" to "Level80"
// while in view), START ("StartButton") and either side of it the round buttons that open the
// skins ("SkinsButton") and the settings ("SettingsButton"), the purse ("MenuPurse": the coin
// artwork and "MenuCoinCount"), and over them all a clear shield
// that the screens let catch the presses while the menu is not at rest.
MenuParts buildMenu(platform::Engine& engine);

// Hands the menu to the progress component and the screen manager; a page turned by the
// player selects the first level of its world.
void bindMenu(const MenuParts& menu, PlayerScript& player, UIManagerScript& screens);

}  // namespace plumtrel
