#include "app/ScriptRunner.hpp"

#include <algorithm>  // Required for: std::find
#include <cmath>      // Required for: std::abs, std::lround, std::round
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "board/LetterBox.hpp"
#include "board/Master.hpp"
#include "commands/GUI_Btns.hpp"
#include "commands/TutorialManagerScript.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/io/Decimal.hpp"
#include "platform/io/JsonText.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Settings.hpp"
#include "platform/sdk/NativeDialog.hpp"
#include "platform/sdk/Sdks.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/DragGesture.hpp"
#include "platform/ui/Layout.hpp"
#include "platform/ui/PointerRouter.hpp"
#include "platform/ui/Text.hpp"
#include "platform/world/Rigidbody.hpp"
#include "progress/Coins.hpp"
#include "progress/PlayerScript.hpp"
#include "progress/SkinManagerScript.hpp"
#include "race/AudioManagerScript.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/StatsManagerScript.hpp"
#include "screens/EndcardScript.hpp"
#include "screens/UIManagerScript.hpp"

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

// A decimal number that the game's float coordinates can hold; larger ones would turn into
// infinities on the way to the screen.
std::optional<double> floatNumber(std::string_view text) {
    auto number = platform::parseDecimal(text);
    if (!number || std::abs(*number) > std::numeric_limits<float>::max())
        return std::nullopt;
    return number;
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

std::string textOf(const platform::Text* label) {
    return label != nullptr ? label->text : "";
}

bool shown(const platform::Object* object) {
    return object != nullptr && object->activeInHierarchy();
}

// Which screen is in front: "settings", "skins", "menu", or of a level "level", "result" or
// "endcard".
std::string screenShown() {
    const UIManagerScript* screens = UIManagerScript::instance;
    if (screens != nullptr && shown(screens->settingsParent))
        return "settings";
    if (screens != nullptr && shown(screens->skinParent))
        return "skins";
    if (screens != nullptr && shown(screens->menuUIParent))
        return "menu";
    if (screens != nullptr && shown(screens->endcardParent) &&
        (shown(screens->nextLevelButton) || shown(screens->retryLevelButton))) {
        return "endcard";
    }
    const EndcardScript* endcard = EndcardScript::instance;
    return endcard != nullptr && endcard->levelEnded ? "result" : "level";
}

// Where the game is, as the screens' phase has it; "tutorial" in the tutorial's own scene.
std::string phaseShown() {
    if (const UIManagerScript* screens = UIManagerScript::instance)
        return GamePhase::nameOf(screens->phase.current());
    return TutorialManagerScript::instance != nullptr ? GamePhase::nameOf(Phase::Tutorial) : "";
}

// Calls `visit` with each button a press would work: on, interactable, catching presses, not
// shrunk away, and the first thing a press on its centre reaches, so that nothing laid over it
// (a cover, a panel's backdrop) takes the press instead.
template <class Visit>
void forEachPressableButton(platform::Engine& engine, Visit visit) {
    for (platform::Object* root : engine.roots()) {
        root->visit([&visit, &engine](platform::Object& object) {
            const auto* button = object.get<platform::Button>();
            if (button == nullptr || !button->interactable || !object.activeInHierarchy())
                return;
            const platform::Vec3 scale = object.lossyScale();
            if (scale.x == 0.0f || scale.y == 0.0f)
                return;
            const platform::Vec2 centre = platform::layout::screenCenter(object, engine.screen());
            if (engine.pointerRouter().pressableAt(centre) == &object)
                visit(object);
        });
    }
}

nlohmann::json pressableButtons(platform::Engine& engine) {
    nlohmann::json names = nlohmann::json::array();
    forEachPressableButton(engine,
                           [&names](platform::Object& object) { names.push_back(object.name()); });
    return names;
}

// Where each pressable button is on the screen (pixels, origin lower-left), by name, for drivers
// that press a real pointer there, such as the browser test; the first of a name counts.
nlohmann::json buttonPlaces(platform::Engine& engine) {
    nlohmann::json places = nlohmann::json::object();
    forEachPressableButton(engine, [&](platform::Object& object) {
        if (places.contains(object.name()))
            return;
        const platform::Vec2 at = platform::layout::screenCenter(object, engine.screen());
        places[object.name()] = {{"x", hundredths(at.x)}, {"y", hundredths(at.y)}};
    });
    return places;
}

nlohmann::json boxValues() {
    nlohmann::json values = nlohmann::json::array();
    if (const UIManagerScript* screens = UIManagerScript::instance) {
        for (const platform::Object* box : screens->boxes) {
            values.push_back(box->childCount() > 1 ? textOf(box->child(1).get<platform::Text>())
                                                   : "");
        }
    }
    return values;
}

}  // namespace

ScriptRunner::ScriptRunner(platform::Engine& engine, std::vector<std::string> lines,
                           std::ostream& out, Screenshot screenshot)
    : ScriptRunner(engine, linesOf(std::move(lines)), out, std::move(screenshot)) {}

ScriptRunner::ScriptRunner(platform::Engine& engine, LineSource lines, std::ostream& out,
                           Screenshot screenshot)
    : engine_(engine), lines_(std::move(lines)), out_(out), screenshot_(std::move(screenshot)) {}

std::optional<std::vector<std::string>> ScriptRunner::readLines(const std::string& path) {
    // A folder opens as a stream that reads nothing, which would pass for an empty script.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream in(path);
    if (!in)
        return std::nullopt;
    std::vector<std::string> lines;
    const LineSource source = linesOf(in);
    while (auto line = source())
        lines.push_back(std::move(*line));
    return lines;
}

ScriptRunner::LineSource ScriptRunner::linesOf(std::istream& in) {
    return [&in]() -> std::optional<std::string> {
        std::string line;
        if (!std::getline(in, line))
            return std::nullopt;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return line;
    };
}

ScriptRunner::LineSource ScriptRunner::linesOf(std::vector<std::string> lines) {
    return [lines = std::move(lines), next = std::size_t{0}]() mutable {
        return next < lines.size() ? std::optional<std::string>(lines[next++]) : std::nullopt;
    };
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
        std::optional<std::string> line = lines_();
        if (!line) {
            finished_ = true;
            break;
        }
        ++lineNumber_;
        startLine(*line);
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
        // Checked before rounding: a count beyond int would not convert.
        if (frames > kLongestWait)
            return fail("too long a wait, at most a day (" + std::to_string(kLongestWait) +
                        " frames): " + argument);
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
    } else if (verb == "drag") {
        // drag OBJECT DX DY [SECONDS]: a press on the object's centre, moves in even steps, one a
        // frame, by DX, DY units of its canvas (y up) over SECONDS (0.25 unless given), and the
        // release at the end.
        std::istringstream parts(argument);
        std::string name, dx, dy, seconds = "0.25", extra;
        if (!(parts >> name >> dx >> dy))
            return fail("drag needs an object, DX and DY");
        parts >> seconds;
        if (parts >> extra)
            return fail("drag takes an object, DX, DY and seconds: " + argument);
        auto x = floatNumber(dx), y = floatNumber(dy);
        auto time = platform::parseDecimal(seconds);
        if (!x || !y)
            return fail("not a distance: " + (x ? dy : dx));
        if (!time || *time < 0)
            return fail("not a number of seconds: " + seconds);
        if (*time * kFramesPerSecond > kLongestWait)
            return fail("too long a drag, at most a day: " + seconds);
        platform::Object* target = engine_.find(name);
        if (target == nullptr)
            return fail("no active object named " + name);
        if (platform::layout::canvasOf(*target) == nullptr)
            return fail(name + " is not on the screen's interface");
        auto points = platform::dragGesture(
            *target, {static_cast<float>(*x), static_cast<float>(*y)},
            static_cast<int>(std::lround(*time * kFramesPerSecond)), engine_.screen());
        queuePointer(platform::PointerEvent::Kind::Down, points.front());
        for (std::size_t i = 1; i < points.size(); ++i)
            queuePointer(platform::PointerEvent::Kind::Move, points[i]);
        queuePointer(platform::PointerEvent::Kind::Up, points.back());
    } else if (verb == "open") {
        // open settings|skins: a tap on the menu's settings or skins button.
        const char* button = argument == "settings" ? "SettingsButton"
                             : argument == "skins"  ? "SkinsButton"
                                                    : nullptr;
        if (button == nullptr)
            return fail("open takes settings or skins: " + argument);
        if (engine_.find(button) == nullptr)
            return fail("the menu is not showing: there is no " + argument + " button to press");
        queueTap(button);
    } else if (verb == "command") {
        if (!needsArgument())
            return;
        if (Master::master == nullptr)
            return fail("there is no board to take the command");
        if (!Master::master->GUIstuff(argument))
            return fail("unknown board command: " + argument);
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
    state["coinsTotal"] = storedCoins(engine_.settings());
    const UIManagerScript* screens = UIManagerScript::instance;
    const PlayerScript* player = PlayerScript::instance;
    state["screen"] = screenShown();
    state["phase"] = phaseShown();
    state["phaseAtRest"] = screens == nullptr || screens->phase.atRest();
    state["countdown"] = screens != nullptr ? textOf(screens->timer) : "";
    state["completeText"] = screens != nullptr ? textOf(screens->completeText) : "";
    state["buttons"] = pressableButtons(engine_);
    state["buttonPlaces"] = buttonPlaces(engine_);
    state["stats"] = boxValues();
    state["selectedLevel"] = player != nullptr ? player->selectedLevel : 0;
    state["selectedWorld"] = player != nullptr ? player->selectedWorld : 0;
    state["highestLevel"] = player != nullptr ? player->highestLevel : 0;
    state["totalStars"] = player != nullptr ? player->totalStars : 0;
    // What covers the game: the time scale, the ad or dialog on top and the dialog's texts.
    state["timeScale"] = engine_.time().timeScale();
    const platform::Covers::Cover* cover = engine_.covers().top();
    state["cover"] =
        cover == nullptr
            ? nlohmann::json(nullptr)
            : nlohmann::json{
                  {"kind", cover->kind},
                  {"secondsLeft", cover->secondsLeft
                                      ? hundredths(static_cast<float>(cover->secondsLeft()))
                                      : 0.0}};
    const platform::DialogRequest* dialog = engine_.sdks().dialog().current();
    nlohmann::json dialogButtons = nlohmann::json::array();
    if (dialog != nullptr) {
        for (const platform::DialogButton& button : dialog->buttons)
            dialogButtons.push_back({{"label", button.label}, {"name", button.name}});
    }
    state["dialog"] = dialog == nullptr
                          ? nlohmann::json(nullptr)
                          : nlohmann::json{{"title", dialog->title}, {"buttons", dialogButtons}};
    // The skins and the sound.
    state["equippedSkin"] = player != nullptr ? player->equippedSkin : 0;
    state["selectedSkin"] = player != nullptr ? player->selectedSkin : 0;
    const SkinManagerScript* skins = SkinManagerScript::instance;
    state["ownedSkins"] = skins != nullptr ? skins->obtainedSkins : std::vector<int>{};
    state["buyButton"] =
        skins != nullptr && skins->buyButton != nullptr && skins->buyButton->childCount() > 1
            ? textOf(skins->buyButton->child(1).get<platform::Text>())
            : "";
    state["muted"] = AudioManagerScript::instance != nullptr && AudioManagerScript::instance->muted;
    state["sounds"] = engine_.audio().plays();
    // The tutorial: the text on show, the words made, whether the finger runs and the block
    // holds play; null outside the tutorial scene.
    const TutorialManagerScript* tutorial = TutorialManagerScript::instance;
    state["tutorial"] = tutorial == nullptr
                            ? nlohmann::json(nullptr)
                            : nlohmann::json{{"currentText", tutorial->currentText},
                                             {"text", textOf(tutorial->tutorialText)},
                                             {"tutValue", tutorial->tutValue},
                                             {"fingering", tutorial->fingering},
                                             {"block", tutorial->blocking()}};
    state["tutorialPlayed"] = engine_.settings().getInt("tutorialPlayed", 0);
    nlohmann::json log = nlohmann::json::array();
    for (const std::string& line : engine_.log().last(kDumpLogLines))
        log.push_back(line);
    state["log"] = log;
    // Flushed at once, so that a program reading the pipe sees the state before it answers.
    out_ << platform::jsonText(state) << std::endl;
}

}  // namespace plumtrel
