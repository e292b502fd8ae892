#include "race/WorldTuning.hpp"

#include <cmath>  // Required for: std::floor
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/io/JsonText.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Resources.hpp"
#include "race/LevelNumbering.hpp"

namespace plumtrel {

namespace {

using nlohmann::json;
using World = LevelManagerScript::oneWorld;

constexpr int kFewestLetters = 3;  // the shortest word that scores
constexpr int kMostLetters = 9;    // tile slots of the hand

std::optional<platform::Color> colorOf(const json& entry, const char* key) {
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_array() || it->size() < 3 || it->size() > 4)
        return {};
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < it->size(); ++i) {
        const json& value = (*it)[i];
        if (!value.is_number())
            return {};
        const float channel = value.get<float>();
        if (!(channel >= 0.0f && channel <= 1.0f))
            return {};
        channels[i] = channel;
    }
    return platform::Color{channels[0], channels[1], channels[2], channels[3]};
}

constexpr float kLargestNumber = 1.0e6f;
constexpr float kShortestClock = 1.0f;        // seconds on the clock of any level
constexpr float kShortestCourse = 20.0f;      // course units to a world's first goal
constexpr float kLongestCourse = 5000.0f;     // some twenty minutes of flight at the base speed
constexpr float kLongestCourseStep = 200.0f;  // course units added per level
constexpr std::size_t kMostScenery = 16;      // scenery meshes of one world

// A number of the entry from `least` to kLargestNumber.
std::optional<float> numberOf(const json& entry, const char* key, float least) {
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_number())
        return {};
    const float value = it->get<float>();
    if (!(value >= least) || value > kLargestNumber)
        return {};
    return value;
}

// The clock's change from one level of a world to the next. It may be negative, so that the
// clock shortens through a world, but never so far that the world's last level starts with
// less than kShortestClock.
std::optional<float> clockStepOf(const json& entry, float timeLevel) {
    const auto step = numberOf(entry, "timeInterval", -kLargestNumber);
    if (!step || timeLevel + (kLevelsPerWorld - 1) * *step < kShortestClock)
        return {};
    return step;
}

// The hand size of a world: a whole number of tiles from kFewestLetters to kMostLetters. Any
// other number is refused, with a log line, for the default hand.
int handSizeOf(const json& letters, std::size_t worldNumber, platform::Log& log) {
    const double size = letters.get<double>();
    if (size == std::floor(size) && size >= kFewestLetters && size <= kMostLetters)
        return static_cast<int>(size);
    const int fallback = World{}.numOfLetters;
    log.write("hand size of world " + std::to_string(worldNumber) +
              " refused, not a whole number from 3 to 9: " + platform::jsonText(letters) +
              "; using " + std::to_string(fallback));
    return fallback;
}

// A course length of the world: a number from `least` to `most`. Any other is refused, with a
// log line, for the built-in world's: a goal at the start wins a level without a word, and one
// far off takes hours to reach.
float lengthOf(float value, const char* key, float least, float most, float fallback,
               std::size_t worldNumber, platform::Log& log) {
    if (value >= least && value <= most)
        return value;
    log.write(std::string(key) + " of world " + std::to_string(worldNumber) +
              " refused, not from " + platform::jsonText(json(least)) + " to " +
              platform::jsonText(json(most)) + ": " + platform::jsonText(json(value)) + "; using " +
              platform::jsonText(json(fallback)));
    return fallback;
}

std::optional<World> worldOf(const json& entry, std::size_t worldNumber, platform::Log& log) {
    if (!entry.is_object())
        return {};
    const auto sun = colorOf(entry, "sun");
    const auto fog = colorOf(entry, "fog");
    const auto sky = colorOf(entry, "sky");
    const auto ground = colorOf(entry, "ground");
    const auto distance = numberOf(entry, "worldDistance", -kLargestNumber);
    const auto interval = numberOf(entry, "worldInterval", -kLargestNumber);
    const auto letters = entry.find("numOfLetters");
    const auto difficulty = numberOf(entry, "difficultyMultiplier", 0.0f);
    const auto one = numberOf(entry, "oneTime", 0.0f);
    const auto two = numberOf(entry, "twoTime", 0.0f);
    const auto three = numberOf(entry, "threeTime", 0.0f);
    const auto timeLevel = numberOf(entry, "timeLevel", kShortestClock);
    const auto timeInterval = timeLevel ? clockStepOf(entry, *timeLevel) : std::nullopt;
    if (!sun || !fog || !sky || !ground || !distance || !interval || letters == entry.end() ||
        !letters->is_number() || !difficulty || !one || !two || !three || !timeLevel ||
        !timeInterval) {
        return {};
    }
    World world;
    world.sun = *sun;
    world.fog = *fog;
    world.sky = *sky;
    world.ground = *ground;
    const World builtIn = WorldTuning::builtIn().worlds.front();
    world.worldDistance = lengthOf(*distance, "worldDistance", kShortestCourse, kLongestCourse,
                                   builtIn.worldDistance, worldNumber, log);
    world.worldInterval = lengthOf(*interval, "worldInterval", 0.0f, kLongestCourseStep,
                                   builtIn.worldInterval, worldNumber, log);
    world.numOfLetters = handSizeOf(*letters, worldNumber, log);
    world.difficultyMultiplier = static_cast<int>(*difficulty);
    world.oneTime = *one;
    world.twoTime = *two;
    world.threeTime = *three;
    world.timeLevel = *timeLevel;
    world.timeInterval = *timeInterval;
    return world;
}

// The world's name for the menu; a missing or empty one is left empty (the menu then shows
// only the world's number).
std::string nameOf(const json& entry) {
    const auto it = entry.find("name");
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The world's scenery meshes; a list longer than kMostScenery is refused, with a log line,
// for the default: each mesh is made into a piece of its own when the course is built.
std::vector<std::string> sceneryOf(const json& entry, std::size_t worldNumber, platform::Log& log) {
    std::vector<std::string> meshes;
    const auto it = entry.find("scenery");
    if (it != entry.end() && it->is_array() && it->size() > kMostScenery) {
        log.write("scenery of world " + std::to_string(worldNumber) + " refused, more than " +
                  std::to_string(kMostScenery) + " meshes: " + std::to_string(it->size()) +
                  "; using tree");
    } else if (it != entry.end() && it->is_array()) {
        for (const json& mesh : *it) {
            if (mesh.is_string() && !mesh.get<std::string>().empty())
                meshes.push_back(mesh);
        }
    }
    if (meshes.empty())
        meshes.push_back("tree");
    return meshes;
}

void readFlight(const json& root, WorldTuning& tuning, platform::Log& log) {
    const auto it = root.find("flight");
    if (it == root.end() || !it->is_object()) {
        log.write("world tuning has no flight section, using the built-in flight");
        return;
    }
    const json& flight = *it;
    const auto baseSpeed = numberOf(flight, "baseSpeed", 0.5f);
    const auto mass = numberOf(flight, "mass", 0.001f);
    const auto step = numberOf(flight, "physicsStep", 0.001f);
    const auto colours = numberOf(flight, "changeColorDuration", 0.0f);
    if (!baseSpeed || !mass || !step || *step > 0.1f || !colours) {
        log.write("damaged flight tuning, using the built-in flight");
        return;
    }
    tuning.baseSpeed = *baseSpeed;
    tuning.mass = *mass;
    tuning.physicsStep = *step;
    tuning.changeColorDuration = *colours;
}

// Every level has a world to be played in: a table shorter than the levels (a damaged or
// cut file, or the built-in world alone) lets the levels past it play its last world.
WorldTuning coveringAllLevels(WorldTuning tuning, platform::Log& log) {
    const auto count = tuning.worlds.size();
    if (count >= WorldTuning::kWorldsOfTheLevels)
        return tuning;
    log.write("world tuning holds " + std::to_string(count) + " of the " +
              std::to_string(WorldTuning::kWorldsOfTheLevels) +
              " worlds, the levels past it play world " + std::to_string(count));
    tuning.worlds.resize(WorldTuning::kWorldsOfTheLevels, tuning.worlds.back());
    tuning.scenery.resize(WorldTuning::kWorldsOfTheLevels, tuning.scenery.back());
    tuning.names.resize(WorldTuning::kWorldsOfTheLevels, tuning.names.back());
    return tuning;
}

WorldTuning fromJson(const std::optional<json>& root, platform::Log& log) {
    if (!root || !root->is_object()) {
        log.write("world tuning missing or damaged, using the built-in world");
        return WorldTuning::builtIn();
    }
    WorldTuning tuning = WorldTuning::builtIn();
    readFlight(*root, tuning, log);

    const auto list = root->find("worlds");
    if (list == root->end() || !list->is_array() || list->empty()) {
        log.write("world tuning has no usable world, using the built-in world");
        return tuning;
    }
    // A damaged world keeps its place, filled by the built-in world: dropping it would move
    // every later world down one, and their levels beyond the end of the table.
    std::vector<World> worlds;
    std::vector<std::vector<std::string>> scenery;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < list->size(); ++i) {
        if (auto world = worldOf((*list)[i], i + 1, log)) {
            worlds.push_back(*world);
            scenery.push_back(sceneryOf((*list)[i], i + 1, log));
            names.push_back(nameOf((*list)[i]));
        } else {
            log.write("damaged world " + std::to_string(i + 1) +
                      " in the world tuning, using the built-in world");
            worlds.push_back(tuning.worlds.front());
            scenery.push_back(tuning.scenery.front());
            names.push_back(tuning.names.front());
        }
    }
    tuning.worlds = std::move(worlds);
    tuning.scenery = std::move(scenery);
    tuning.names = std::move(names);
    return tuning;
}

}  // namespace

WorldTuning WorldTuning::builtIn() {
    WorldTuning tuning;
    World meadow;
    meadow.sun = {1.0f, 0.96f, 0.86f, 1.0f};
    meadow.fog = {0.78f, 0.9f, 0.98f, 1.0f};
    meadow.sky = {0.45f, 0.7f, 1.0f, 1.0f};
    meadow.ground = {0.55f, 0.8f, 0.45f, 1.0f};
    meadow.worldDistance = 360.0f;
    meadow.worldInterval = 16.0f;
    meadow.numOfLetters = 7;
    meadow.difficultyMultiplier = 1;
    meadow.oneTime = 10.0f;
    meadow.twoTime = 20.0f;
    meadow.threeTime = 30.0f;
    meadow.timeLevel = 66.0f;
    meadow.timeInterval = 2.0f;
    tuning.worlds.push_back(meadow);
    tuning.scenery.push_back({"tree", "bush", "rock"});
    tuning.names.push_back("Meadow");
    return tuning;
}

WorldTuning WorldTuning::load(const platform::Resources& resources, platform::Log& log) {
    return coveringAllLevels(fromJson(resources.json("tuning/worlds"), log), log);
}

WorldTuning WorldTuning::parse(std::string_view text, platform::Log& log) {
    return coveringAllLevels(fromJson(json::parse(text, nullptr, false), log), log);
}

}  // namespace plumtrel
