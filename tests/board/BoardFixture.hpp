#pragma once
// A board scene built through the harness, driven the way a player does, with the course
// managers it calls into added on request.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/Master.hpp"
#include "board/tiles/LetterBox.hpp"
#include "board/wordbar/WordBox.hpp"
#include "commands/TutorialManagerScript.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Text.hpp"
#include "platform/world/Rigidbody.hpp"
#include "progress/PlayerScript.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/StatsManagerScript.hpp"
#include "screens/level/BoardBuilder.hpp"
#include "support/Harness.hpp"

namespace board_testing {

using plumtrel::LetterBox;
using plumtrel::Master;
using plumtrel::WordBox;

// What the scene holds besides the board.
struct SceneOptions {
    bool course = false;    // a course manager with a one-world table, the player's selection,
                            // the clock and statistics, and the world camera's body
    int worldLetters = 9;   // the hand size of that world
    bool tutorial = false;  // a tutorial manager
};

class BoardFixture : public ::testing::Test {
  protected:
    explicit BoardFixture(std::filesystem::path dataFolder = {}) : harness(1, dataFolder) {}

    platform::Harness harness;
    std::optional<plumtrel::BoardParts> parts;
    plumtrel::LevelManagerScript* course = nullptr;
    plumtrel::StatsManagerScript* stats = nullptr;

    void build(SceneOptions options = {}) {
        harness.engine().scenes().add("board", [this, options](platform::Scene& scene) {
            platform::Object& canvas = scene.create("Canvas");
            canvas.makeRect();
            canvas.add<platform::CanvasScaler>();
            parts.emplace(plumtrel::buildBoard(canvas));
            if (options.course)
                addCourse(scene, options.worldLetters);
            if (options.tutorial)
                scene.create("Tutorial").add<plumtrel::TutorialManagerScript>();
        });
        harness.engine().scenes().loadNow("board");
        // Scene start: the records are loaded (the dictionary at the next frame).
        harness.frames(1);
    }

    Master& master() { return parts->master; }
    LetterBox& tile(int index) { return *parts->tiles.at(static_cast<std::size_t>(index)); }
    static std::string tileName(int index) { return "Tile" + std::to_string(index); }

    // The play command, then the half second until the first deal.
    void play() {
        master().GUIstuff("play");
        harness.seconds(0.5);
    }

    // Gives tiles first, first + 1, ... the letters of `word`, as plain tiles.
    void lay(std::string_view word, int first = 0) {
        for (std::size_t i = 0; i < word.size(); ++i) {
            tile(first + static_cast<int>(i)).setLetter(std::string(1, word[i]), 0);
        }
    }

    // A press on the first tile, dragged across the others in order and still held.
    void hold(const std::vector<int>& path) {
        harness.press(tileName(path.front()));
        for (std::size_t i = 1; i < path.size(); ++i)
            harness.dragTo(tileName(path[i]));
    }

    // One gesture: press the first tile, drag across the others in order, release.
    void swipe(const std::vector<int>& path) {
        hold(path);
        harness.release();
    }

    static std::vector<int> firstTiles(std::size_t count) {
        std::vector<int> path;
        for (std::size_t i = 0; i < count; ++i)
            path.push_back(static_cast<int>(i));
        return path;
    }

    // Lays `word` on the first tiles, swipes it and waits for the word bar's verdict to end.
    void spell(std::string_view word) {
        lay(word);
        swipe(firstTiles(word.size()));
        harness.frames(kVerdictFrames);
    }

    // The letters shown on the active tiles.
    std::vector<std::string> hand() {
        std::vector<std::string> letters;
        for (LetterBox* box : parts->tiles) {
            if (box->object().activeSelf())
                letters.push_back(box->myLetter);
        }
        return letters;
    }

    static constexpr int kVerdictFrames = 15;  // the word bar's knock lasts 0.25 s

  private:
    void addCourse(platform::Scene& scene, int worldLetters) {
        platform::Object& camera = scene.create("WorldCam");
        camera.add<platform::Rigidbody>();
        master().worldCam = &camera;
        course = &scene.create("Course").add<plumtrel::LevelManagerScript>();
        plumtrel::LevelManagerScript::oneWorld world;
        world.numOfLetters = worldLetters;
        course->allWorlds = {world};
        scene.create("Player").add<plumtrel::PlayerScript>().selectedWorld = 1;
        stats = &scene.create("Stats").add<plumtrel::StatsManagerScript>();
    }
};

}  // namespace board_testing
