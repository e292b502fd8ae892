#pragma once
// A headless race: a board with nine letter tiles, the course built by CourseBuilder, and
// the minimal screens, progress and tutorial components that the course calls into.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "board/Master.hpp"
#include "board/tiles/LetterBox.hpp"
#include "commands/TutorialManagerScript.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/world/ParticleSystem.hpp"
#include "platform/world/Rigidbody.hpp"
#include "progress/PlayerScript.hpp"
#include "race/AnimationManagerScript.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/StatsManagerScript.hpp"
#include "race/course/CourseBuilder.hpp"
#include "race/course/WorldManagerScript.hpp"
#include "race/rivals/EnemyManagerScript.hpp"
#include "race/sound/AudioManagerScript.hpp"
#include "screens/UIManagerScript.hpp"
#include "screens/level/EndcardScript.hpp"
#include "support/Harness.hpp"

namespace race_test {

using namespace plumtrel;

// The flight of the shipped tuning with two small worlds of known numbers.
inline WorldTuning twoWorlds() {
    WorldTuning tuning = WorldTuning::builtIn();
    LevelManagerScript::oneWorld second = tuning.worlds.front();
    tuning.worlds.front().worldDistance = 100.0f;
    tuning.worlds.front().worldInterval = 10.0f;
    tuning.worlds.front().timeLevel = 60.0f;
    tuning.worlds.front().timeInterval = 2.0f;
    second.sky = {0.1f, 0.2f, 0.3f, 1.0f};
    second.ground = {0.4f, 0.5f, 0.6f, 1.0f};
    second.sun = {0.7f, 0.6f, 0.5f, 1.0f};
    second.fog = {0.2f, 0.2f, 0.2f, 1.0f};
    second.worldDistance = 200.0f;
    second.worldInterval = 20.0f;
    second.numOfLetters = 8;
    second.timeLevel = 70.0f;
    second.timeInterval = 3.0f;
    tuning.worlds.push_back(second);
    tuning.scenery = {{"tree", "rock"}, {"cactus"}};
    return tuning;
}

// Clips of every sound name, silent and a minute long, so that each play stays a voice of
// its source for the length of a test and can be counted.
inline void registerCountingClips(platform::Engine& engine) {
    for (const char* name : {"song", "winsong", "ambient", "correct", "incorrect", "click", "flap",
                             "win", "star1", "star2", "star3"}) {
        platform::AudioClip clip;
        clip.name = name;
        clip.sampleRate = 100;
        clip.samples.assign(6000, 0.0f);
        engine.audio().addClip(std::move(clip));
    }
}

class RaceScene {
  public:
    explicit RaceScene(WorldTuning tuning = twoWorlds(), std::uint64_t seed = 1,
                       std::filesystem::path folder = {})
        : harness(seed, std::move(folder)) {
        registerCountingClips(engine());
        engine().scenes().add("race", [this, tuning](platform::Scene&) { build(tuning); });
        engine().scenes().loadNow("race");
        harness.frames(1);  // scene start: the board registers itself
    }

    platform::Engine& engine() { return harness.engine(); }
    LevelManagerScript& levels() { return *course.levels; }
    platform::Rigidbody& body() { return *course.worldCam->get<platform::Rigidbody>(); }
    float cameraZ() const { return course.worldCam->position().z; }
    float speed() { return body().velocity.length(); }

    // Voices sounding on the source of the named sound (plays, with the counting clips).
    std::size_t voices(std::string_view sound) {
        for (const auto& entry : AudioManagerScript::instance->allSounds) {
            if (entry.soundTitle == sound)
                return entry.soundSource->voices().size();
        }
        return 0;
    }

    // Starts a boost of the given strength the way the board does for a valid word.
    void boost(int strength) { board->startSequence(levels().speedBoost(strength), levels()); }

    // Runs frames until `done` holds or `limit` frames have passed; the frames it took.
    template <class Condition>
    int framesUntil(Condition done, int limit) {
        int frames = 0;
        while (!done() && frames < limit) {
            harness.frames(1);
            ++frames;
        }
        return frames;
    }

    platform::Harness harness;
    Master* board = nullptr;
    PlayerScript* player = nullptr;
    EndcardScript* endcard = nullptr;
    UIManagerScript* screens = nullptr;
    TutorialManagerScript* tutorial = nullptr;
    CourseBuilder::Course course;

  private:
    void build(const WorldTuning& tuning) {
        platform::Engine& e = engine();
        platform::Object& boardObject = e.create("board");
        board = &boardObject.add<Master>();
        for (int i = 0; i < 9; ++i) {
            platform::Object& tile = boardObject.createChild("tile" + std::to_string(i));
            auto& box = tile.add<LetterBox>();
            platform::Object& white = tile.createChild("whiteBox");
            white.add<platform::Image>();
            box.whiteBox = &white;
            platform::Object& plate = tile.createChild("whiteValue");
            plate.add<platform::Image>();
            box.whiteValue = &plate;
            box.Letter = &tile.createChild("letter").add<platform::Text>();
            box.Value = &tile.createChild("value").add<platform::Text>();
            board->tiles.push_back(&tile);
        }
        player = &e.create("player").add<PlayerScript>();
        endcard = &e.create("endcard").add<EndcardScript>();
        screens = &e.create("screens").add<UIManagerScript>();
        tutorial = &e.create("tutorial").add<TutorialManagerScript>();
        course = CourseBuilder(e, tuning).build(board);
        screens->outofTimeImage = course.outofTimeImage;
        screens->outofTimeText = course.outofTimeText;
    }
};

}  // namespace race_test
