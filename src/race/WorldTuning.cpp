#include "race/WorldTuning.hpp"

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/io/Log.hpp"
#include "platform/io/Resources.hpp"

namespace plumtrel {

namespace {

using nlohmann::json;
using World = LevelManagerScript::oneWorld;

constexpr int kMaxLetters = 9;  // tile slots of the hand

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

// A number of the entry no smaller than `least`.
std::optional<float> numberOf(const json& entry, const char* key, float least) {
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_number())
        return {};
    const float value = it->get<float>();
    if (!(value >= least) || value > 1.0e6f)
        return {};
    return value;
}

std::optional<World> worldOf(const json& entry) {
    if (!entry.is_object())
        return {};
    const auto sun = colorOf(entry, "sun");
    const auto fog = colorOf(entry, "fog");
    const auto sky = colorOf(entry, "sky");
    const auto ground = colorOf(entry, "ground");
    const auto distance = numberOf(entry, "worldDistance", 0.0f);
    const auto interval = numberOf(entry, "worldInterval", 0.0f);
    const auto letters = numberOf(entry, "numOfLetters", 1.0f);
    const auto difficulty = numberOf(entry, "difficultyMultiplier", 0.0f);
    const auto one = numberOf(entry, "oneTime", 0.0f);
    const auto two = numberOf(entry, "twoTime", 0.0f);
    const auto three = numberOf(entry, "threeTime", 0.0f);
    const auto timeLevel = numberOf(entry, "timeLevel", 1.0f);
    const auto timeInterval = numberOf(entry, "timeInterval", 0.0f);
    if (!sun || !fog || !sky || !ground || !distance || !interval || !letters || !difficulty ||
        !one || !two || !three || !timeLevel || !timeInterval || *letters > kMaxLetters) {
        return {};
    }
    World world;
    world.sun = *sun;
    world.fog = *fog;
    world.sky = *sky;
    world.ground = *ground;
    world.worldDistance = *distance;
    world.worldInterval = *interval;
    world.numOfLetters = static_cast<int>(*letters);
    world.difficultyMultiplier = static_cast<int>(*difficulty);
    world.oneTime = *one;
    world.twoTime = *two;
    world.threeTime = *three;
    world.timeLevel = *timeLevel;
    world.timeInterval = *timeInterval;
    return world;
}

std::vector<std::string> sceneryOf(const json& entry) {
    std::vector<std::string> meshes;
    const auto it = entry.find("scenery");
    if (it != entry.end() && it->is_array()) {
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
    return tuning;
}

WorldTuning WorldTuning::load(const platform::Resources& resources, platform::Log& log) {
    const std::optional<json> root = resources.json("tuning/worlds");
    if (!root || !root->is_object()) {
        log.write("world tuning missing or damaged, using the built-in world");
        return builtIn();
    }
    WorldTuning tuning = builtIn();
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
    for (std::size_t i = 0; i < list->size(); ++i) {
        if (auto world = worldOf((*list)[i])) {
            worlds.push_back(*world);
            scenery.push_back(sceneryOf((*list)[i]));
        } else {
            log.write("damaged world " + std::to_string(i + 1) +
                      " in the world tuning, using the built-in world");
            worlds.push_back(tuning.worlds.front());
            scenery.push_back(tuning.scenery.front());
        }
    }
    tuning.worlds = std::move(worlds);
    tuning.scenery = std::move(scenery);
    return tuning;
}

}  // namespace plumtrel
