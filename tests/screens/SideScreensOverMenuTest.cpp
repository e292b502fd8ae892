// The settings and skins screens as the player meets them: opened by the menu's round buttons,
// drawn over the menu, which gives way under them and comes back when they close, and closed
// by the back key. The menu's music giving way to the level's.
#include <gtest/gtest.h>

#include <string>

#include "app/GameScene.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "progress/PlayerScript.hpp"
#include "race/sound/AudioManagerScript.hpp"
#include "screens/UIManagerScript.hpp"
#include "support/Harness.hpp"

namespace {

using namespace plumtrel;

// Loads the game scene on a fresh engine and lets one second pass, so that the menu has settled
// before a test touches it. The helpers go through the scripts' static instance pointers without a
// null check, so they can be used only after the scene is loaded.
struct Menu {
    platform::Harness harness{4};

    Menu() {
        // Sounds and scenes are registered first, because the scene is then loaded by its
        // registered name.
        addSounds(harness.engine());
        addGameScenes(harness.engine(), 0);
        harness.engine().scenes().loadNow("gameScene1");
        harness.seconds(1.0);
    }
    UIManagerScript& screens() { return *UIManagerScript::instance; }
    // Alphas are compared with exactly 1, so a button still fading counts as not shown. The label
    // must be the button's first child.
    bool buttonShown(const char* name) {
        platform::Object& holder = harness.object(name);
        const auto& face = *holder.get<platform::Image>();
        return holder.get<platform::Button>()->interactable && face.raycastTarget &&
               face.color.a == 1.0f && holder.child(0).get<platform::Text>()->color.a == 1.0f;
    }
    // This is not the opposite of buttonShown: halfway through a fade both return false. It takes
    // the object itself, so it also serves the buttons listed in uiButtons.
    bool buttonHidden(platform::Object& holder) {
        return !holder.get<platform::Button>()->interactable &&
               holder.get<platform::Image>()->color.a == 0.0f;
    }
    bool quit() { return harness.engine().quitRequested(); }
    // An unknown title gives -1, which fails both kinds of check made below, equal to 0 and
    // greater than 0, so a renamed sound cannot pass as a silent one.
    float volumeOf(const std::string& title) {
        for (const auto& sound : AudioManagerScript::instance->allSounds) {
            if (sound.soundTitle == title)
                return sound.soundSource->volume;
        }
        return -1.0f;
    }
};

// A side screen: the menu button that opens it, its root, and its own way back.
struct Screen {
    const char* button;
    // A pointer to member, because the table is a compile-time constant while each Menu brings its
    // own UIManagerScript; the tests join the two with .* at run time.
    platform::Object* UIManagerScript::*root;
    const char* canvas;
    const char* back;
};
constexpr Screen kScreens[] = {
    {"SettingsButton", &UIManagerScript::settingsParent, "SettingsScreen", "SettingsBackButton"},
    {"SkinsButton", &UIManagerScript::skinParent, "SkinsScreen", "SkinsBackButton"},
};

TEST(SideScreens, OpenOverTheMenuWhichGivesWayUnderThemAndComesBackWhenTheyClose) {
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.button);
        // A new Menu for each row, so nothing left by the first screen can affect the second.
        Menu menu;
        UIManagerScript& screens = menu.screens();
        EXPECT_TRUE(menu.buttonShown("SettingsButton"));
        EXPECT_TRUE(menu.buttonShown("SkinsButton"));
        EXPECT_GT(menu.harness.object(screen.canvas).get<platform::CanvasScaler>()->sortOrder,
                  menu.harness.object("MenuCanvas").get<platform::CanvasScaler>()->sortOrder);

        menu.harness.tap(screen.button);
        // The checks below want alphas and scales of exactly 0, so the opening must be over by
        // now.
        menu.harness.seconds(0.6);
        ASSERT_TRUE((screens.*screen.root)->activeInHierarchy());
        for (platform::Object* button : screens.uiButtons)
            EXPECT_TRUE(menu.buttonHidden(*button)) << button->name();
        EXPECT_FALSE(screens.worldSelectParent->activeInHierarchy());
        EXPECT_EQ(screens.levelSelect->transform.localScale.x, 0.0f);
        for (platform::Text* label : screens.textElements)
            EXPECT_EQ(label->color.a, 0.0f);
        // Where the level list was, a press reaches no level.
        menu.harness.tap("Level2");
        EXPECT_EQ(PlayerScript::instance->selectedLevel, 1);

        menu.harness.tap(screen.back);
        // Longer than the wait for opening, since the cards and the start button must also be back
        // at full alpha.
        menu.harness.seconds(1.5);
        EXPECT_FALSE((screens.*screen.root)->activeInHierarchy());
        EXPECT_TRUE(menu.buttonShown("SettingsButton"));
        EXPECT_TRUE(menu.buttonShown("SkinsButton"));
        EXPECT_TRUE(screens.worldSelectParent->activeInHierarchy());
        EXPECT_EQ(screens.levelSelect->transform.localScale.x, 1.0f);
        platform::Object& firstCard = menu.harness.object("World1").child(0);
        EXPECT_EQ(firstCard.get<platform::Image>()->color.a, 1.0f);
        EXPECT_EQ(firstCard.child(1).get<platform::Text>()->color.a, 1.0f);  // "WORLD 1"
        EXPECT_EQ(PlayerScript::instance->startButton->color.a, 1.0f);
    }
}

TEST(SideScreens, TheBackKeyClosesEitherScreenAndQuitsOnlyFromTheMenu) {
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.button);
        Menu menu;
        // A reference to the manager's own pointer, so each later check reads its current value.
        platform::Object*& root = menu.screens().*screen.root;
        menu.harness.tap(screen.button);
        // Pressed while the screen is still opening, the back key neither quits nor leaves
        // the screen up with a back key that would quit from it.
        menu.harness.seconds(0.1);
        // Three presses in all: this one, 0.1 s into the opening, changes nothing, the second
        // closes the screen and the third quits.
        menu.harness.key(platform::Key::Escape);
        EXPECT_FALSE(menu.quit());
        menu.harness.seconds(0.6);
        ASSERT_TRUE(root->activeInHierarchy());

        menu.harness.key(platform::Key::Escape);
        EXPECT_FALSE(menu.quit());
        menu.harness.seconds(0.6);
        EXPECT_FALSE(root->activeInHierarchy());
        EXPECT_TRUE(menu.buttonShown(screen.button));

        menu.harness.key(platform::Key::Escape);
        EXPECT_TRUE(menu.quit());
    }
}

TEST(SideScreens, TheRoundButtonsFadeWithTheMenuWhileALevelIsPlayed) {
    Menu menu;
    menu.harness.tap("StartButton");
    // Half a second in, the buttons are already hidden; the menu's root is checked as inactive
    // only after 3.5 s in all.
    menu.harness.seconds(0.5);
    EXPECT_TRUE(menu.buttonHidden(menu.harness.object("SettingsButton")));
    EXPECT_TRUE(menu.buttonHidden(menu.harness.object("SkinsButton")));
    menu.harness.seconds(3.0);
    EXPECT_FALSE(menu.screens().menuUIParent->activeInHierarchy());

    menu.harness.key(platform::Key::Escape);  // back to the menu
    menu.harness.seconds(4.0);
    ASSERT_TRUE(menu.screens().menuUIParent->activeInHierarchy());
    EXPECT_TRUE(menu.buttonShown("SettingsButton"));
    EXPECT_TRUE(menu.buttonShown("SkinsButton"));
}

TEST(SideScreens, ALevelStartedFromTheMenuPlaysTheLevelMusic) {
    Menu menu;
    menu.harness.seconds(1.0);  // the menu's music has faded in
    EXPECT_GT(menu.volumeOf("winsong"), 0.0f);
    EXPECT_EQ(menu.volumeOf("song"), 0.0f);
    menu.harness.tap("StartButton");
    // Long enough for the change of music to finish, as the menu's track must be at exactly 0 and
    // not just quieter.
    menu.harness.seconds(2.5);
    EXPECT_EQ(menu.volumeOf("winsong"), 0.0f);
    EXPECT_GT(menu.volumeOf("song"), 0.0f);
}

}  // namespace
