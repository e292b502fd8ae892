// The accessibility switches of the settings screen in the real game scene: each labels its
// setting, turns it on and off, and is still on after a restart.
#include <gtest/gtest.h>

#include "app/GameScene.hpp"
#include "platform/TempFolder.hpp"
#include "platform/core/AccessChoices.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/io/Settings.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Text.hpp"
#include "support/Harness.hpp"

namespace {

using platform::AccessChoice;
using testing_support::TempFolder;

// One row drives every check of a switch: `button` is the object tapped and, with "Text" appended,
// the object whose label is read; `caption` is that label's first line; `choice` picks the setting
// queried in the running game and its key in the stored settings.
struct Switch {
    const char* button;
    const char* caption;
    AccessChoice choice;
};
// The order matters: the end of the test takes index 1 as the reduced motion row.
constexpr Switch kSwitches[] = {
    {"ColourMarksButton", "COLOUR MARKS", AccessChoice::ColourMarks},
    {"ReducedMotionButton", "LESS MOTION", AccessChoice::ReducedMotion},
    {"LargeTextButton", "LARGE TEXT", AccessChoice::LargeText},
};

// The game on its settings screen, in a folder that outlives it.
struct SettingsOpen {
    platform::Harness harness;

    explicit SettingsOpen(const std::filesystem::path& folder) : harness(3, folder) {
        harness.engine().settings().setInt("tutorialPlayed", 1);
        plumtrel::addSounds(harness.engine());
        plumtrel::addGameScenes(harness.engine(), 0);
        harness.engine().scenes().loadNow("gameScene1");
        harness.frames(1);
        harness.tap("SettingsButton");
        harness.seconds(0.6);
    }
    // For "LargeTextButton" this reads the object "LargeTextButtonText", giving "LARGE TEXT\nOFF"
    // while the setting is off.
    std::string label(const Switch& s) {
        return harness.object(std::string(s.button) + "Text").get<platform::Text>()->text;
    }
};

TEST(AccessSettings, EachSwitchShowsTurnsAndKeepsItsSettingOverARestart) {
    // Declared before both games, so it is destroyed after them.
    TempFolder folder;
    {
        // The inner block destroys this game before the second one opens the same folder, which
        // makes the second a restart.
        SettingsOpen game(folder.path());
        for (const Switch& s : kSwitches) {
            EXPECT_EQ(game.label(s), std::string(s.caption) + "\nOFF");
            game.harness.tap(s.button);
            game.harness.frames(1);
            EXPECT_EQ(game.label(s), std::string(s.caption) + "\nON");
            EXPECT_TRUE(platform::accessChoice(game.harness.engine(), s.choice)) << s.button;
        }
        EXPECT_TRUE(game.harness.engine().tweens().reducedMotion());
    }
    SettingsOpen again(folder.path());
    // Nothing has been tapped in the new game's switches yet, so ON here must come from what the
    // first game left in the folder.
    for (const Switch& s : kSwitches) {
        EXPECT_EQ(again.label(s), std::string(s.caption) + "\nON");
        EXPECT_EQ(again.harness.engine().settings().getInt(platform::settingsKey(s.choice)), 1);
    }
    EXPECT_TRUE(again.harness.engine().tweens().reducedMotion());
    // Starting from ON, one tap must turn the setting off in both the label and the tweens.
    again.harness.tap("ReducedMotionButton");
    again.harness.frames(1);
    EXPECT_EQ(again.label(kSwitches[1]), "LESS MOTION\nOFF");
    EXPECT_FALSE(again.harness.engine().tweens().reducedMotion());
}

}  // namespace
