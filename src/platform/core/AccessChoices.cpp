/*
 * Resolves accessibility choices from the settings store, with the device's wish as the fallback
 * for reduced motion. Callers of accessChoice see a changed setting at their next read, while the
 * tweens keep the value applyAccessChoices last gave them.
 */
#include "platform/core/AccessChoices.hpp"

#include "platform/core/Engine.hpp"
#include "platform/io/Device.hpp"
#include "platform/io/Settings.hpp"
#include "platform/tween/Tweens.hpp"

namespace platform {

std::string_view settingsKey(AccessChoice choice) {
    switch (choice) {
        case AccessChoice::ColourMarks:
            return "ColourMarks";
        case AccessChoice::ReducedMotion:
            return "ReducedMotion";
        case AccessChoice::LargeText:
            return "LargeText";
    }
    return {};
}

bool accessChoice(Engine& engine, AccessChoice choice) {
    const std::string_view key = settingsKey(choice);
    // A stored 0 is an answer too: with ReducedMotion stored as 0 on a device that prefers less
    // motion, the result is false.
    if (engine.settings().has(key))
        return engine.settings().getInt(key) != 0;
    return choice == AccessChoice::ReducedMotion && engine.device().prefersReducedMotion();
}

void setAccessChoice(Engine& engine, AccessChoice choice, bool on) {
    engine.settings().setInt(settingsKey(choice), on ? 1 : 0);
    // Runs after the store, because it reads the choice back from there.
    applyAccessChoices(engine);
}

void applyAccessChoices(Engine& engine) {
    engine.tweens().setReducedMotion(accessChoice(engine, AccessChoice::ReducedMotion));
}

float textScale(Engine& engine) {
    return accessChoice(engine, AccessChoice::LargeText) ? kLargeTextScale : 1.0f;
}

}  // namespace platform
