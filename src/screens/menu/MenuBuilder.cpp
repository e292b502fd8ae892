#include "screens/menu/MenuBuilder.hpp"

#include <string>

#include "board/Palette.hpp"
#include "commands/GUI_Btns.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/CellListView.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PageView.hpp"
#include "platform/ui/RectMask.hpp"
#include "platform/ui/Text.hpp"
#include "platform/world/Camera.hpp"
#include "progress/levels/Example02Scene.hpp"
#include "progress/levels/Example02ScrollView.hpp"
#include "progress/levels/Example02ScrollViewCell.hpp"
#include "race/LevelNumbering.hpp"
#include "screens/BackButtonManagerScript.hpp"
#include "screens/CircleGraphic.hpp"
#include "screens/ScreenParts.hpp"
#include "screens/UIManagerScript.hpp"
#include "screens/daily/DailyCard.hpp"

namespace plumtrel {

using platform::Color;
using platform::Image;
using platform::Object;
using platform::Text;
using platform::Vec2;

namespace {

constexpr int kMenuCanvasOrder = 3;  // over the board, the race read-outs and the level screens
constexpr float kDimAlpha = 77.0f / 255.0f;

// The menu light and backdrop per world, in world order: warm daylight in the meadow, sand,
// the green of the forest, the cold of the snow, dusk, the volcano's ember, night, and dawn.
struct WorldLook {
    unsigned light;
    unsigned bokeh;
};
constexpr WorldLook kLooks[] = {
    {0xFFF3D6, 0x7CC4FF}, {0xFFD9A0, 0xFFB35C}, {0xE4FFD6, 0x5FC98B}, {0xE3F0FF, 0xB8D4FF},
    {0xE2D2FF, 0x8A6CDB}, {0xFFB08A, 0xE0603A}, {0xA9B6FF, 0x2B3C8F}, {0xFFF0F6, 0xFFA6CF},
};

Object& part(Object& parent, std::string name, Vec2 centre, Vec2 size) {
    Object& made = parent.createChild(std::move(name));
    made.makeRect().sizeDelta = size;
    made.setAnchoredPosition(centre);
    return made;
}

void stretch(Object& object) {
    auto& rect = *object.rect();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
}

Text& label(Object& holder, std::string text, float size, Color color = palette::white) {
    Text& made = holder.add<Text>();
    made.text = std::move(text);
    made.fontSize = size;
    made.color = color;
    return made;
}

Image& plate(Object& holder, Color color, float cornerRadius, bool catchesPresses) {
    Image& made = holder.add<Image>();
    made.color = color;
    made.cornerRadius = cornerRadius;
    made.raycastTarget = catchesPresses;
    return made;
}

// One world page: its card (child 0) holds the world's levels (child 0), its number (child 1)
// and its name from the world table (child 2).
void buildWorldPage(Object& pages, int world) {
    Object& page = part(pages, "World" + std::to_string(world), {}, {900, 240});
    Object& card = part(page, "card", {}, {760, 220});
    card.setTag("MenuImages");
    plate(card, palette::panel, 60, false);  // the menu fades its tagged parts in to alpha 1
    Object& levels = part(card, "levels", {0, -80}, {700, 50});
    levels.setTag("MenuText");
    const int first = (world - 1) * kLevelsPerWorld + 1;
    label(levels,
          "LEVELS " + std::to_string(first) + "-" + std::to_string(first + kLevelsPerWorld - 1),
          34);
    Object& number = part(card, "number", {0, 62}, {700, 70});
    number.setTag("MenuText");
    label(number, "WORLD " + std::to_string(world), 50, palette::coin);
    Object& name = part(card, "name", {0, -8}, {720, 110});
    name.setTag("MenuText");
    label(name, "", 92);
}

// The purse in the upper right corner: the coin artwork and the player's coins.
Text& buildPurse(Object& canvas) {
    Object& purse = part(canvas, "MenuPurse", {360, 880}, {300, 110});
    purse.setTag("MenuImages");
    plate(purse, palette::panel, 55, false);
    Object& badge = part(purse, "MenuCoinBadge", {-95, 0}, {76, 76});
    badge.setTag("MenuImages");
    Image& coin = plate(badge, palette::white, 0, false);
    coin.shape = Image::Shape::Sprite;
    coin.sprite = "badge-coin";
    Object& count = part(purse, "MenuCoinCount", {40, 0}, {190, 100});
    count.setTag("MenuText");
    return label(count, "0", 60, palette::coin);
}

void buildWorldPages(Object& canvas, MenuParts& menu) {
    Object& view = part(canvas, "WorldPages", {0, 680}, {900, 240});
    view.add<platform::RectMask>();
    plate(view, palette::white.withAlpha(0.0f), 0, true);  // catches drags between the cards
    Object& pages = part(view, "worldParent", {}, {900, 240});
    for (int world = 1; world <= static_cast<int>(std::size(kLooks)); ++world)
        buildWorldPage(pages, world);
    menu.worldPages = &view;
    menu.worldParent = &pages;
    menu.pageView = &view.add<platform::PageView>();
}

// The cell template: a plate with the level's number and three stars under it.
Object& buildCell(Object& list) {
    Object& cell = part(list, "LevelCell", {}, {170, 220});
    Image& image = plate(cell, palette::white.withAlpha(kDimAlpha), 44, true);
    cell.add<GUI_Btns>();
    auto& press = cell.add<platform::Button>();
    auto& look = cell.add<Example02ScrollViewCell>();
    look.image = &image;
    look.button = &press;
    look.selectedColor = Color::rgb8(0xFFC83D);
    look.message = &label(part(cell, "number", {0, 22}, {170, 120}), "", 92);
    Object& stars = part(cell, "stars", {0, -70}, {150, 50});
    for (int k = 0; k < 3; ++k) {
        Image& star = plate(part(stars, "star" + std::to_string(k), {(k - 1) * 46.0f, 0}, {44, 44}),
                            palette::white.withAlpha(0.0f), 0, false);
        star.shape = Image::Shape::Sprite;
        star.sprite = "star";
        look.stars.push_back(&star);
    }
    Image& padlock =
        plate(part(cell, "padlock", {0, -70}, {60, 60}), palette::white.withAlpha(0.0f), 0, false);
    padlock.shape = Image::Shape::Sprite;
    padlock.sprite = "padlock";
    look.padlock = &padlock;
    // The cells shrink towards the list's ends; a touch area wider than the plate keeps the
    // smallest one at rest a finger wide without reaching a neighbour.
    screen_parts::hitArea(cell, {210, 220});
    cell.setActive(false);
    return cell;
}

void buildLevelSelect(Object& canvas, MenuParts& menu) {
    Object& panel = part(canvas, "LevelSelect", {0, -500}, {1080, 640});
    menu.levelSelect = &panel;
    menu.levelSelectImage = &plate(panel, palette::panel.withAlpha(0.0f), 0, true);

    Object& list = part(panel, "LevelList", {0, 130}, {1000, 300});
    plate(list, palette::white.withAlpha(0.0f), 0, true);  // catches drags between the cells
    list.add<platform::RectMask>();
    auto& view = list.add<platform::CellListView>();
    view.cellTemplate = &buildCell(list);
    view.cellInterval = 0.2f;
    list.add<Example02ScrollView>();

    Object& start = part(panel, "StartButton", {0, -170}, {600, 170});
    menu.startButton = &plate(start, palette::go.withAlpha(0.0f), 85, false);
    GUI_Btns& commands = start.add<GUI_Btns>();
    commands.selected = true;
    auto& press = start.add<platform::Button>();
    press.interactable = false;
    press.onClick = [&commands] { commands.startSelected(); };
    label(part(start, "StartText", {}, {600, 170}), "START", 84, palette::white.withAlpha(0.0f));
}

// A round button either side of START that opens a screen over the menu. The screen manager
// fades its plate with the menu's buttons; its label is tagged with the menu's labels.
Object& buildScreenButton(Object& canvas, std::string name, float x, std::string caption,
                          Color color, void (GUI_Btns::*command)()) {
    constexpr float kDiameter = 180.0f;
    Object& made = part(canvas, std::move(name), {x, -670}, {kDiameter, kDiameter});
    Image& face = plate(made, color, 0, true);
    face.shape = Image::Shape::Circle;
    made.add<CircleGraphic>().Radius = kDiameter * 0.5f;  // the corners of its square miss
    GUI_Btns& commands = made.add<GUI_Btns>();
    made.add<platform::Button>().onClick = [&commands, command] { (commands.*command)(); };
    Object& text = part(made, made.name() + "Text", {}, {kDiameter, kDiameter});
    text.setTag("MenuText");
    label(text, std::move(caption), 30);
    return made;
}

void buildScreenButtons(Object& canvas, MenuParts& menu) {
    menu.screenButtons = {
        &buildScreenButton(canvas, "SkinsButton", -400, "SKINS", palette::shuffle,
                           &GUI_Btns::skins),
        &buildScreenButton(canvas, "SettingsButton", 400, "SETTINGS", palette::panel,
                           &GUI_Btns::settings),
        &buildDailyButton(canvas),
    };
}

}  // namespace

void nameWorlds(PlayerScript& player, const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < player.allWorlds.size() && i < names.size(); ++i)
        player.allWorlds[i].worldName = names[i];
    player.updateWorlds();
}

std::vector<PlayerScript::oneWorld> menuWorlds() {
    std::vector<PlayerScript::oneWorld> worlds;
    int number = 1;
    for (const WorldLook& look : kLooks)
        worlds.push_back({number++, 0, Color::rgb8(look.light), Color::rgb8(look.bokeh), ""});
    return worlds;
}

MenuParts buildMenu(platform::Engine& engine) {
    MenuParts menu;
    Object& back = engine.create("BackButton");
    back.add<GUI_Btns>();
    back.add<BackButtonManagerScript>();
    engine.create("LevelSelection").add<Example02Scene>();

    menu.light = &engine.create("menuLight");
    menu.light->transform.localRotation = {40.0f, -20.0f, 0.0f};
    menu.menuLight = &menu.light->add<platform::Light>();

    Object& canvas = engine.create("MenuCanvas");
    canvas.makeRect();
    canvas.add<platform::CanvasScaler>().sortOrder = kMenuCanvasOrder;
    menu.canvas = &canvas;
    Object& backdrop = canvas.createChild("bokeh");
    backdrop.makeRect();
    stretch(backdrop);
    menu.bokeh = &plate(backdrop, palette::white.withAlpha(0.0f), 0, false);

    buildWorldPages(canvas, menu);
    buildLevelSelect(canvas, menu);
    buildScreenButtons(canvas, menu);
    menu.purse = &buildPurse(canvas);
    Object& shield = canvas.createChild("MenuShield");
    shield.makeRect();
    stretch(shield);
    menu.shield = &plate(shield, palette::white.withAlpha(0.0f), 0, false);
    canvas.setActive(false);  // shown when the scene opens on the menu
    return menu;
}

void bindMenu(const MenuParts& menu, PlayerScript& player, UIManagerScript& screens) {
    player.allWorlds = menuWorlds();
    player.startButton = menu.startButton;
    player.active = palette::go;
    player.inactive = Color::rgb8(0x8A93A6);
    player.worldParent = menu.worldParent;
    player.rectParent = menu.pageView;
    player.world = menu.menuLight;
    player.bokeh = menu.bokeh;
    player.playerCoins.push_back(menu.purse);
    menu.purse->text = std::to_string(player.totalCoins);  // the purse was read before it was built
    menu.pageView->onPageChanged = [](int page, platform::ChangeCause cause) {
        // The game's own page moves follow the selection; only the player's choose a world.
        if (cause == platform::ChangeCause::Player && PlayerScript::instance != nullptr)
            PlayerScript::instance->updateCurrentWorld(page + 1);
    };

    screens.menuUIParent = menu.canvas;
    screens.worldSelectParent = menu.worldPages;
    screens.levelSelect = menu.levelSelect;
    screens.levelSelectParent = menu.levelSelectImage;
    screens.menuParent = menu.light;
    screens.uiButtons = menu.screenButtons;
    screens.menuShield = menu.shield;
}

}  // namespace plumtrel
