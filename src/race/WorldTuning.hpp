#pragma once
#include <cstddef>  // Required for: std::size_t
#include <string>
#include <string_view>
#include <vector>

#include "race/LevelManagerScript.hpp"

namespace platform {
class Log;
class Resources;
}  // namespace platform

namespace plumtrel {

// The course's tuning data from assets/tuning/worlds.json: the flight's speed, the body's
// mass and the physics step, and the table of worlds with the scenery meshes of each. A
// missing or damaged file, or a damaged entry, is reported in the log and replaced by the
// built-in values; a damaged world is replaced in its place, so the worlds after it keep
// their numbers. A hand size that is not a whole number from 3 to 9 is refused for the
// default one. A table shorter than the levels is filled up with its last world, so every
// level has a world to play.
struct WorldTuning {
    static constexpr std::size_t kWorldsOfTheLevels = 8;  // levels 1 to 80, ten to a world

    float baseSpeed = 4.0f;            // floor speed of the flight, course units per second
    float mass = 0.04f;                // mass of the world camera's body
    double physicsStep = 1.0 / 60.0;   // seconds of one physics step
    float changeColorDuration = 1.0f;  // seconds of every world-colour tween
    std::vector<LevelManagerScript::oneWorld> worlds;  // the world table
    std::vector<std::vector<std::string>> scenery;     // scenery mesh names, per world
    std::vector<std::string> names;                    // the name the menu shows, per world

    // Reads "tuning/worlds"; never throws.
    static WorldTuning load(const platform::Resources& resources, platform::Log& log);
    // The same from the file's text.
    static WorldTuning parse(std::string_view text, platform::Log& log);
    // The values used when the file cannot be read: the flight above and one meadow world.
    static WorldTuning builtIn();
};

}  // namespace plumtrel
