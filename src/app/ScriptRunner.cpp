#include "app/ScriptRunner.hpp"

#include <algorithm>  // Required for: std::find
#include <cmath>      // Required for: std::lround, std::round
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "board/LetterBox.hpp"
#include "board/Master.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/io/Decimal.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Settings.hpp"
#include "platform/ui/Layout.hpp"
#include "platform/world/Rigidbody.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/StatsManagerScript.hpp"
#include "screens/EndcardScript.hpp"

namespace plumtrel {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr std::size_t kDumpLogLines = 8;

std::optional<platform::Key> keyNamed(const std::string& name) {
    if (name == "backspace")
        return platform::Key::Backspace;
    if (name == "escape" || name == "back")
        return platform::Key::Escape;
    if (name == "space")
        return platform::Key::Space;
    if (name == "enter")
        return platform::Key::Enter;
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
        return static_cast<platform::Key>(static_cast<int>(platform::Key::A) + (name[0] - 'a'));
    }
    return std::nullopt;
}

// Rounded to hundredths, as a double so that the JSON shows 366.91 rather than float noise.
double hundredths(float value) {
    return std::round(static_cast<double>(value) * 100.0) / 100.0;
}

std::string badgeOf(const LetterBox& tile) {
    if (tile.isTime)
        return "time";
    if (tile.isCoin)
        return "coin";
    return "";
}

}  // namespace

ScriptRunner::ScriptRunner(platform::Engine& engine, std::vector<std::string> lines,
                           std::ostream& out, Screenshot screenshot)
    : engine_(engine), lines_(std::move(lines)), out_(out), screenshot_(std::move(screenshot)) {}

std::optional<std::vector<std::string>> ScriptRunner::readLines(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        return std::nullopt;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool ScriptRunner::beforeFrame() {
    while (!finished_ && !error_) {
        if (waitFrames_ > 0) {
            --waitFrames_;
            return true;
        }
        if (!actions_.empty()) {
            Action action = std::move(actions_.front());
            actions_.pop_front();
            action();
            return !error_;
        }
        if (next_ >= lines_.size()) {
            finished_ = true;
            break;
        }
        lineNumber_ = static_cast<int>(next_) + 1;
        startLine(lines_[next_++]);
    }
    return false;
}

void ScriptRunner::fail(const std::string& reason) {
    error_ = ScriptError{lineNumber_, reason};
}

void ScriptRunner::startLine(const std::string& text) {
    std::istringstream words(text);
    std::string verb;
    if (!(words >> verb) || verb[0] == '#')
        return;
    std::string argument;
    std::getline(words >> std::ws, argument);
    while (!argument.empty() && (argument.back() == ' ' || argument.back() == '\t'))
        argument.pop_back();

    auto needsArgument = [&] {
        if (argument.empty())
            fail(verb + " needs an argument");
        return !argument.empty();
    };
    if (verb == "wait" || verb == "frames") {
        if (!needsArgument())
            return;
        auto number = platform::parseDecimal(argument);
        if (!number || *number < 0)
            return fail("not a number of " + std::string(verb == "wait" ? "seconds" : "frames") +
                        ": " + argument);
        double frames = verb == "wait" ? *number * kFramesPerSecond : *number;
        if (verb == "frames" && frames != std::floor(frames))
            return fail("not a whole number of frames: " + argument);
        waitFrames_ = static_cast<int>(std::lround(frames));
    } else if (verb == "word") {
        if (needsArgument())
            queueWord(argument);
    } else if (verb == "type") {
        if (!needsArgument())
            return;
        actions_.push_back([this, argument] {
            for (char c : argument)
                engine_.input().queueCharacter(c);
        });
    } else if (verb == "key") {
        if (!needsArgument())
            return;
        auto key = keyNamed(argument);
        if (!key)
            return fail("unknown key: " + argument);
        actions_.push_back([this, key = *key] {
            if (key == platform::Key::Backspace)
                engine_.input().queueCharacter('\b');
            engine_.input().queueKey(key);
        });
    } else if (verb == "tap") {
        if (needsArgument())
            queueTap(argument);
    } else if (verb == "command") {
        if (!needsArgument())
            return;
        if (Master::master == nullptr)
            return fail("there is no board to take the command");
        Master::master->GUIstuff(argument);
    } else if (verb == "dump") {
        if (!argument.empty())
            return fail("dump takes no argument");
        dump();
    } else if (verb == "screenshot") {
        if (!needsArgument())
            return;
        if (!screenshot_) {
            std::cerr << "plumtrel: line " << lineNumber_
                      << ": screenshot skipped, the headless game draws nothing\n";
        } else if (!screenshot_(argument)) {
            fail("cannot write the screenshot " + argument);
        }
    } else {
        fail("unknown command: " + verb);
    }
}

void ScriptRunner::queuePointer(platform::PointerEvent::Kind kind, platform::Vec2 where) {
    actions_.push_back([this, kind, where] { engine_.input().queuePointer({kind, where}); });
}

void ScriptRunner::queueWord(const std::string& letters) {
    if (Master::master == nullptr)
        return fail("there is no board to spell on");
    std::vector<platform::Object*> picked;
    for (char c : letters) {
        if (c < 'a' || c > 'z')
            return fail("a word is spelt with the letters a to z: " + letters);
        platform::Object* found = nullptr;
        for (platform::Object* tile : Master::master->tiles) {
            auto* box = tile->get<LetterBox>();
            bool free = std::find(picked.begin(), picked.end(), tile) == picked.end();
            if (box != nullptr && tile->activeInHierarchy() && box->isOn && free &&
                box->myLetter == std::string(1, c)) {
                found = tile;
                break;
            }
        }
        if (found == nullptr)
            return fail(std::string("no free tile with the letter ") + c);
        picked.push_back(found);
    }
    const platform::Screen& screen = engine_.screen();
    queuePointer(platform::PointerEvent::Kind::Down,
                 platform::layout::screenCenter(*picked.front(), screen));
    for (std::size_t i = 1; i < picked.size(); ++i) {
        queuePointer(platform::PointerEvent::Kind::Move,
                     platform::layout::screenCenter(*picked[i], screen));
    }
    queuePointer(platform::PointerEvent::Kind::Up,
                 platform::layout::screenCenter(*picked.back(), screen));
}

void ScriptRunner::queueTap(const std::string& name) {
    platform::Object* target = engine_.find(name);
    if (target == nullptr)
        return fail("no active object named " + name);
    if (platform::layout::canvasOf(*target) == nullptr)
        return fail(name + " is not on the screen's interface");
    platform::Vec2 where = platform::layout::screenCenter(*target, engine_.screen());
    queuePointer(platform::PointerEvent::Kind::Down, where);
    queuePointer(platform::PointerEvent::Kind::Up, where);
}

void ScriptRunner::dump() {
    nlohmann::json state;
    platform::Scene* scene = engine_.scenes().active();
    state["scene"] = scene != nullptr ? scene->name() : "";
    const Master* board = Master::master;
    const LevelManagerScript* course = LevelManagerScript::instance;
    const StatsManagerScript* stats = StatsManagerScript::instance;
    state["level"] = course != nullptr ? course->levelID : 0;
    state["world"] = course != nullptr ? course->currentWorld + 1 : 0;
    state["levelStarted"] = board != nullptr && board->levelStarted;
    state["startedLevel"] = board != nullptr && board->startedLevel;
    state["isOver"] = board != nullptr && board->isOver;
    state["score"] = board != nullptr ? board->myScore : 0;
    state["multiplier"] = board != nullptr ? board->multiplier : 1;
    nlohmann::json hand = nlohmann::json::array();
    nlohmann::json tiles = nlohmann::json::array();
    std::string word;
    if (board != nullptr) {
        for (platform::Object* tile : board->tiles) {
            const auto* box = tile->get<LetterBox>();
            if (box == nullptr || !tile->activeInHierarchy())
                continue;
            hand.push_back(box->myLetter);
            // Where the tile is on the screen (pixels, origin lower-left), for drivers that drag
            // a real pointer across the tiles, such as the browser test.
            const platform::Vec2 at = platform::layout::screenCenter(*tile, engine_.screen());
            tiles.push_back({{"letter", box->myLetter},
                             {"value", box->myPointValue},
                             {"badge", badgeOf(*box)},
                             {"on", box->isOn},
                             {"x", hundredths(at.x)},
                             {"y", hundredths(at.y)}});
        }
        for (const std::string& l : board->wordPartLetters)
            word += l;
    }
    state["hand"] = hand;
    state["tiles"] = tiles;
    state["word"] = word;
    state["clock"] = stats != nullptr ? hundredths(stats->timer) : 0.0;
    float speed = 0.0f;
    float distanceLeft = 0.0f;
    if (board != nullptr && board->worldCam != nullptr) {
        if (const auto* body = board->worldCam->get<platform::Rigidbody>())
            speed = body->velocity.length();
        if (course != nullptr)
            distanceLeft = course->goalDistance - board->worldCam->position().z;
    }
    state["speed"] = hundredths(speed);
    state["distanceLeft"] = hundredths(distanceLeft);
    state["stars"] = EndcardScript::instance != nullptr ? EndcardScript::instance->stars : 0;
    state["coinsLevel"] = board != nullptr ? board->currentCoins : 0;
    state["coinsTotal"] = engine_.settings().getInt("Coins", 0);
    nlohmann::json log = nlohmann::json::array();
    for (const std::string& line : engine_.log().last(kDumpLogLines))
        log.push_back(line);
    state["log"] = log;
    out_ << state.dump() << std::endl;
}

}  // namespace plumtrel
