// The bird-power button of the level screen: it fills up over its cooldown and boosts only
// when full.
#include <gtest/gtest.h>

#include "app/GameScene.hpp"
#include "board/Master.hpp"
#include "commands/GUI_Btns.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/Image.hpp"
#include "race/LevelManagerScript.hpp"
#include "support/Harness.hpp"

namespace {

using plumtrel::LevelManagerScript;

TEST(BirdPower, NothingHappensDuringTheCooldownAndAFullButtonBoostsOnce) {
    platform::Harness harness{9};
    plumtrel::addSounds(harness.engine());
    plumtrel::addGameScenes(harness.engine(), 1);
    harness.engine().scenes().loadNow("gameScene1");
    harness.seconds(2.5);  // the level plays, its buttons pressable
    ASSERT_TRUE(plumtrel::Master::master->levelStarted);
    platform::Object& button = harness.object("BirdPowerButton");
    const auto& commands = *button.get<plumtrel::GUI_Btns>();
    LevelManagerScript& course = *LevelManagerScript::instance;

    struct Press {
        double after;  // seconds waited before the press
        bool boosts;
        const char* when;
    };
    // The scene started it cooling down; a boost starts the cooldown again.
    for (Press p :
         {Press{0.0, false, "in the scene's first seconds"},
          Press{5.6, true, "once the fill is full"}, Press{0.0, false, "at once after a boost"},
          Press{7.0, false, "a second before the fill is full"},
          Press{1.1, true, "after the cooldown"}}) {
        harness.seconds(p.after);
        course.speedBonus = 0.0f;
        harness.tap("BirdPowerButton");
        EXPECT_EQ(course.speedBonus > 0.0f, p.boosts) << p.when;
        EXPECT_TRUE(commands.cooldown) << p.when;
        if (p.boosts) {
            EXPECT_FLOAT_EQ(button.get<platform::Image>()->fillAmount, 0.0f) << p.when;
        }
    }
}

}  // namespace
