// The accessibility choices: their defaults, their keys in the settings store across a
// restart, and what reduced motion does to punches and particle bursts.
#include <gtest/gtest.h>

#include <memory>

#include "platform/TempFolder.hpp"
#include "platform/core/AccessChoices.hpp"
#include "platform/core/Object.hpp"
#include "platform/io/Device.hpp"
#include "platform/io/Settings.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/world/ParticleSystem.hpp"
#include "support/Harness.hpp"

namespace {

using platform::AccessChoice;
using testing_support::TempFolder;

// The tests loop over this list, so a choice added to the enum is covered only once it is added
// here too.
constexpr AccessChoice kChoices[] = {AccessChoice::ColourMarks, AccessChoice::ReducedMotion,
                                     AccessChoice::LargeText};

// A system that asks for less motion, as a browser with prefers-reduced-motion: reduce.
class CalmDevice : public platform::Device {
  public:
    // Stands in for the system's wish, so a test can tell a choice that follows the system from
    // one the player has stored.
    bool prefersReducedMotion() const override { return true; }
};

// Walks through the order of precedence: nothing stored gives off, a calm device then turns
// reduced motion on, and a stored choice beats the device.
TEST(AccessChoices, AreOffUntilSetExceptReducedMotionWhichFollowsTheSystemUntilSet) {
    platform::Harness game;
    platform::Engine& engine = game.engine();
    for (AccessChoice choice : kChoices)
        EXPECT_FALSE(platform::accessChoice(engine, choice)) << platform::settingsKey(choice);
    EXPECT_FLOAT_EQ(platform::textScale(engine), 1.0f);

    // Nothing has been stored yet, so the new device's answer shows at once in accessChoice, and
    // only for reduced motion.
    engine.setDevice(std::make_unique<CalmDevice>());
    EXPECT_TRUE(platform::accessChoice(engine, AccessChoice::ReducedMotion));
    EXPECT_FALSE(platform::accessChoice(engine, AccessChoice::ColourMarks));
    // The tweens keep their own flag, which this call brings in line with the choices after the
    // device has changed. setAccessChoice below needs no such call: the flag is already off when
    // it is checked.
    platform::applyAccessChoices(engine);
    EXPECT_TRUE(engine.tweens().reducedMotion());

    // The player's own choice wins over the system's.
    platform::setAccessChoice(engine, AccessChoice::ReducedMotion, false);
    EXPECT_FALSE(platform::accessChoice(engine, AccessChoice::ReducedMotion));
    EXPECT_FALSE(engine.tweens().reducedMotion());
    // The fallback of -1 tells a stored 0 from a missing key, which would leave the system's wish
    // in force.
    EXPECT_EQ(engine.settings().getInt("ReducedMotion", -1), 0);
}

TEST(AccessChoices, EveryChoiceSurvivesARestartUnderItsKey) {
    TempFolder folder;
    {
        // The inner block ends the first game before the second opens the same folder, so the
        // values can only come from what was saved there.
        platform::Harness first(1, folder.path());
        for (AccessChoice choice : kChoices)
            platform::setAccessChoice(first.engine(), choice, true);
    }
    platform::Harness second(1, folder.path());
    for (AccessChoice choice : kChoices) {
        EXPECT_TRUE(platform::accessChoice(second.engine(), choice))
            << platform::settingsKey(choice);
        EXPECT_EQ(second.engine().settings().getInt(platform::settingsKey(choice)), 1);
    }
    EXPECT_FLOAT_EQ(platform::textScale(second.engine()), platform::kLargeTextScale);
}

// A punch under reduced motion must still run its full time, because callers may hang their next
// step on its callback. At 60 frames a second 0.25 s is 15 frames, and with the starting frame the
// callback comes in the 16th.
TEST(AccessChoices, ReducedMotionKeepsAPunchsTimeAndCallbackButNeverMovesIt) {
    platform::Harness game;
    platform::Engine& engine = game.engine();
    platform::setAccessChoice(engine, AccessChoice::ReducedMotion, true);
    platform::Object& object = engine.create("Punched");
    bool landed = false;
    engine.tweens().punchPosition(object, {40.0f, 0.0f, 0.0f}, 0.25f).setOnComplete([&landed] {
        landed = true;
    });
    engine.tweens().punchScale(object, {0.5f, 0.5f, 0.0f}, 0.25f);
    // Its first step is the next frame's, and it lands 15 frames (0.25 s) after that.
    for (int frame = 0; frame < 15; ++frame) {
        game.frames(1);
        EXPECT_EQ(object.transform.localPosition, platform::Vec3{}) << frame;
        EXPECT_EQ(object.transform.localScale, platform::Vec3::one()) << frame;
    }
    EXPECT_FALSE(landed);
    game.frames(1);
    EXPECT_TRUE(landed);
}

// Each round has its own game, so the choice and the systems of one round can't affect the other.
TEST(AccessChoices, ReducedMotionLeavesOutOneOffBurstsButKeepsLoopingEffects) {
    for (bool reduced : {false, true}) {
        platform::Harness game;
        platform::setAccessChoice(game.engine(), AccessChoice::ReducedMotion, reduced);
        platform::Object& holder = game.engine().create("Effects");
        auto& burst = holder.add<platform::ParticleSystem>();
        auto& dust = holder.add<platform::ParticleSystem>();
        dust.loop = true;
        game.frames(1);
        burst.play();
        dust.play();
        // Checked straight after play() with no frame between, so a one-off burst must be refused
        // at the call itself and not a frame later.
        EXPECT_EQ(burst.isPlaying(), !reduced) << reduced;
        EXPECT_TRUE(dust.isPlaying()) << reduced;
    }
}

// Twenty announcements into a list of 16 push out "word 0" to "word 3", which leaves "word 4" as
// the oldest.
TEST(AccessChoices, TheDeviceKeepsTheLatestAnnouncementsForTests) {
    platform::Device device;
    for (int i = 0; i < 20; ++i)
        device.announce("word " + std::to_string(i));
    ASSERT_EQ(device.announcements().size(), 16u);
    EXPECT_EQ(device.announcements().front(), "word 4");
    EXPECT_EQ(device.announcements().back(), "word 19");
}

}  // namespace
