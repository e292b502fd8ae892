#pragma once
#include <string_view>

namespace platform {

class Engine;

// The player's accessibility choices. Each is kept in the settings store under its key as 1
// (on) or 0 (off) once the player has set it; before that it reads as its default: off, except
// reduced motion, which follows the system's wish for less motion (the browser's
// prefers-reduced-motion; off natively).
enum class AccessChoice {
    ColourMarks,    // states of tiles and words shown by a mark as well as by colour
    ReducedMotion,  // no punches, shakes, zooms or one-off particle bursts
    LargeText,      // labels drawn larger where they still fit
};

inline constexpr float kLargeTextScale = 1.2f;  // how much larger the labels are drawn

std::string_view settingsKey(AccessChoice choice);
bool accessChoice(Engine& engine, AccessChoice choice);
// Stores the choice and passes it on at once (see applyAccessChoices).
void setAccessChoice(Engine& engine, AccessChoice choice, bool on);
// Hands the choices to the engine's parts that honour them without asking: the tweens. The
// renderer and the game's components read the choices when they need them. Call at start and
// after the settings store changes under the game (a progress reset).
void applyAccessChoices(Engine& engine);
// The factor the interface's labels are drawn at: kLargeTextScale with large text, else 1.
float textScale(Engine& engine);

}  // namespace platform
