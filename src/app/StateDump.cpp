/*
 * Gathers the state of the running game into one JSON object, which the script's dump prints for
 * test drivers. The values come from the engine and from the game's single instances, which differ
 * from scene to scene, so each instance is tested for null before it is read. A missing one gives
 * a neutral value such as 0, "", false or null, and its key stays in the object, so a reader can
 * count on the same keys in every scene. The helpers answer what a player could see or press,
 * judging by active objects, colours and what lies on top.
 */
#include "app/StateDump.hpp"

#include <algorithm>  // Required for: std::max
#include <cmath>      // Required for: std::round
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "board/Master.hpp"
#include "board/tiles/LetterBox.hpp"
#include "commands/GUI_Btns.hpp"
#include "commands/HintScript.hpp"
#include "commands/TutorialManagerScript.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/core/AccessChoices.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Settings.hpp"
#include "platform/sdk/NativeDialog.hpp"
#include "platform/sdk/Sdks.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Layout.hpp"
#include "platform/ui/PointerRouter.hpp"
#include "platform/ui/Text.hpp"
#include "platform/world/Rigidbody.hpp"
#include "progress/Coins.hpp"
#include "progress/PlayerScript.hpp"
#include "progress/daily/DailyRace.hpp"
#include "progress/levels/Example02ScrollViewCell.hpp"
#include "progress/skins/SkinManagerScript.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/StatsManagerScript.hpp"
#include "race/rivals/EnemyManagerScript.hpp"
#include "race/sound/AudioManagerScript.hpp"
#include "screens/UIManagerScript.hpp"
#include "screens/level/EndcardScript.hpp"

namespace plumtrel {
namespace {

// The dump carries at most this many lines from the end of the engine's log.
constexpr std::size_t kDumpLogLines = 8;

// Rounded to hundredths, as a double so that the JSON shows 366.91 rather than float noise.
double hundredths(float value) {
    // Widened before multiplying: a float near 366.9123 becomes 36691.23, rounds to 36691 and is
    // given as 366.91.
    return std::round(static_cast<double>(value) * 100.0) / 100.0;
}

// A tile with both marks is reported as "time", since that test comes first; an empty string means
// no badge.
std::string badgeOf(const LetterBox& tile) {
    if (tile.isTime)
        return "time";
    if (tile.isCoin)
        return "coin";
    return "";
}

// Null both when no object has the name and when the object carries no Text. textOf turns either
// into an empty string.
const platform::Text* findText(platform::Engine& engine, std::string_view name) {
    const platform::Object* holder = engine.find(name);
    return holder != nullptr ? holder->get<platform::Text>() : nullptr;
}

// The level cells in view that show their padlock, by name ("Level22", ...).
std::vector<std::string> padlockedCells(platform::Engine& engine) {
    std::vector<std::string> names;
    const platform::Object* list = engine.find("LevelList");
    if (list == nullptr || !list->activeInHierarchy())
        return names;
    // Looks at the list's direct children only and passes over those without a cell component or
    // switched off themselves.
    for (const auto& child : list->children()) {
        const auto* cell = child->get<Example02ScrollViewCell>();
        // The padlock is judged by its alpha, not by whether it is active: at 0.5 or below it
        // counts as hidden.
        if (cell != nullptr && child->activeSelf() && cell->padlock != nullptr &&
            cell->padlock->color.a > 0.5f)
            names.push_back(child->name());
    }
    return names;
}

// Reads buyButton without a test, so the caller must have made sure that it is there.
bool buyLooksPressable(const SkinManagerScript& skins) {
    const auto* plate = skins.buyButton->get<platform::Image>();
    // Alpha is set to 1 on both sides, so only red, green and blue are compared and a half-faded
    // button can still match. The match is exact: a tint between two colours does not count.
    return plate != nullptr && plate->color.withAlpha(1.0f) == skins.pressableColor.withAlpha(1.0f);
}

// Lets callers pass a component lookup straight in, whether it found a label or not.
std::string textOf(const platform::Text* label) {
    return label != nullptr ? label->text : "";
}

// Asks the whole chain of parents, so an object inside a closed panel is not shown even when it is
// switched on itself.
bool shown(const platform::Object* object) {
    return object != nullptr && object->activeInHierarchy();
}

// Whether a press of the level's BOOST would push the bird: its button is full, not cooling down.
bool boostReady(platform::Engine& engine) {
    // A button that is missing, hidden or without its command component counts as not ready, the
    // same as one cooling down.
    platform::Object* button = engine.find("BirdPowerButton");
    const auto* commands = button != nullptr ? button->get<GUI_Btns>() : nullptr;
    return commands != nullptr && shown(button) && !commands->cooldown;
}

// Which screen is in front: "settings", "skins", "menu", or of a level "level", "result" or
// "endcard".
std::string screenShown() {
    // The order decides when several screens are open at once: settings win over skins, and skins
    // over the menu.
    const UIManagerScript* screens = UIManagerScript::instance;
    if (screens != nullptr && shown(screens->settingsParent))
        return "settings";
    if (screens != nullptr && shown(screens->skinParent))
        return "skins";
    if (screens != nullptr && shown(screens->menuUIParent))
        return "menu";
    // The end card's parent alone is not enough; the answer stays "result" or "level" until its
    // next or retry button is on show.
    if (screens != nullptr && shown(screens->endcardParent) &&
        (shown(screens->nextLevelButton) || shown(screens->retryLevelButton))) {
        return "endcard";
    }
    // "level" is also what remains when there are no screens at all, as in the tutorial's scene,
    // so read it together with `phase`.
    const EndcardScript* endcard = EndcardScript::instance;
    return endcard != nullptr && endcard->levelEnded ? "result" : "level";
}

// Where the game is, as the screens' phase has it; "tutorial" in the tutorial's own scene.
std::string phaseShown() {
    // Without a screens manager the tutorial's instance decides; with neither, the phase is an
    // empty string.
    if (const UIManagerScript* screens = UIManagerScript::instance)
        return GamePhase::nameOf(screens->phase.current());
    return TutorialManagerScript::instance != nullptr ? GamePhase::nameOf(Phase::Tutorial) : "";
}

// Calls `visit` with each button a press would work: on, interactable, catching presses, not
// shrunk away, and the first thing a press on its centre reaches, so that nothing laid over it
// (a cover, a panel's backdrop) takes the press instead.
template <class Visit>
void forEachPressableButton(platform::Engine& engine, Visit visit) {
    // Visits the whole object tree from every root and leaves the costlier question to the pointer
    // router until the simple tests have passed.
    for (platform::Object* root : engine.roots()) {
        root->visit([&visit, &engine](platform::Object& object) {
            const auto* button = object.get<platform::Button>();
            if (button == nullptr || !button->interactable || !object.activeInHierarchy())
                return;
            const platform::Vec3 scale = object.lossyScale();
            // A button shrunk to nothing in width or height is still active and interactable, so
            // the scale has to be tested separately.
            if (scale.x == 0.0f || scale.y == 0.0f)
                return;
            const platform::Vec2 centre = platform::layout::screenCenter(object, engine.screen());
            // The router must answer with this very object. If a cover lies over the centre, it
            // answers with something else and the button is left out, even if its edge is still
            // free.
            if (engine.pointerRouter().pressableAt(centre) == &object)
                visit(object);
        });
    }
}

// Keeps repeated names: two pressable buttons called alike appear twice here but only once in
// buttonPlaces.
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
        // Without this test a later button of the same name would overwrite the place of the
        // first.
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
            // The value is the box's second child, so a box with fewer than two children gives "".
            // It still takes its place in the list, which keeps each index in step with `boxes`.
            values.push_back(box->childCount() > 1 ? textOf(box->child(1).get<platform::Text>())
                                                   : "");
        }
    }
    return values;
}

// The daily race: null before any daily run was played, else the day raced, whether its
// scored attempt is spent, its share text once that run has ended, and the streak.
nlohmann::json dailyState() {
    const DailyRace* daily = DailyRace::instance;
    // Null needs both conditions: no dated record and no daily race going on. A first daily race
    // in progress is therefore reported before it has left a record.
    if (daily == nullptr || (!daily->record().date && !daily->active()))
        return nullptr;
    // Empty as long as there is no result for the day, and passed on as null below so that it
    // cannot be mistaken for an empty text.
    const std::optional<std::string> result = daily->todaysResult();
    return {{"date", daily->today.text()},
            {"played", daily->playedToday()},
            {"result", result ? nlohmann::json(*result) : nlohmann::json(nullptr)},
            {"streak", daily->streak()}};
}

}  // namespace

// Builds the object afresh on each call from the state of that moment. Keys added here are read by
// name outside the game, so renaming one breaks the scripts that look for it.
nlohmann::json stateDump(platform::Engine& engine) {
    nlohmann::json state;
    platform::Scene* scene = engine.scenes().active();
    state["scene"] = scene != nullptr ? scene->name() : "";
    const Master* board = Master::master;
    const LevelManagerScript* course = LevelManagerScript::instance;
    const StatsManagerScript* stats = StatsManagerScript::instance;
    state["level"] = course != nullptr ? course->levelID : 0;
    // The course counts worlds from 0 and the dump from 1: currentWorld 0 is reported as 1, which
    // leaves 0 free to mean that there is no course.
    state["world"] = course != nullptr ? course->currentWorld + 1 : 0;
    state["levelStarted"] = board != nullptr && board->levelStarted;
    state["startedLevel"] = board != nullptr && board->startedLevel;
    state["isOver"] = board != nullptr && board->isOver;
    state["score"] = board != nullptr ? board->myScore : 0;
    state["levelScore"] = board != nullptr ? board->levelScore : 0;
    // A negative best is shown as 0, so a reader cannot tell it from a best of 0.
    state["levelBest"] = board != nullptr ? std::max(board->levelBest, 0) : 0;
    state["multiplier"] = board != nullptr ? board->multiplier : 1;
    nlohmann::json hand = nlohmann::json::array();
    nlohmann::json tiles = nlohmann::json::array();
    std::string word;
    if (board != nullptr) {
        for (platform::Object* tile : board->tiles) {
            const auto* box = tile->get<LetterBox>();
            // Switched-off tiles are left out of both lists. They are filled in the same turn of
            // the loop, so entry i of `hand` and entry i of `tiles` are the same tile.
            if (box == nullptr || !tile->activeInHierarchy())
                continue;
            hand.push_back(box->myLetter);
            // Where the tile is on the screen (pixels, origin lower-left), for drivers that drag
            // a real pointer across the tiles, such as the browser test.
            const platform::Vec2 at = platform::layout::screenCenter(*tile, engine.screen());
            tiles.push_back({{"letter", box->myLetter},
                             {"value", box->myPointValue},
                             {"badge", badgeOf(*box)},
                             {"on", box->isOn},
                             {"x", hundredths(at.x)},
                             {"y", hundredths(at.y)}});
        }
        // Joins the parts in their order: "c", "a", "t" give "cat". A part may hold more than one
        // letter.
        for (const std::string& l : board->wordPartLetters)
            word += l;
    }
    state["hand"] = hand;
    state["tiles"] = tiles;
    state["word"] = word;
    state["clock"] = stats != nullptr ? hundredths(stats->timer) : 0.0;
    float speed = 0.0f;
    float distanceLeft = 0.0f;
    // Speed and distance are both taken from the object in worldCam. Without a board or that
    // object they stay 0, so `distanceLeft` 0 does not by itself mean that the goal is reached.
    if (board != nullptr && board->worldCam != nullptr) {
        // The length over all three axes, so sideways or upward movement adds to the speed.
        if (const auto* body = board->worldCam->get<platform::Rigidbody>())
            speed = body->velocity.length();
        // Measured along z only: a goal at 500 with the camera at 480 leaves 20. The value turns
        // negative once the camera has passed the goal.
        if (course != nullptr)
            distanceLeft = course->goalDistance - board->worldCam->position().z;
    }
    state["speed"] = hundredths(speed);
    state["distanceLeft"] = hundredths(distanceLeft);
    state["stars"] = EndcardScript::instance != nullptr ? EndcardScript::instance->stars : 0;
    state["newBest"] = EndcardScript::instance != nullptr && EndcardScript::instance->newBest;
    state["position"] =
        EnemyManagerScript::instance != nullptr ? EnemyManagerScript::instance->currentPosition : 0;
    state["boostReady"] = boostReady(engine);
    state["coinsLevel"] = board != nullptr ? board->currentCoins : 0;
    // Comes from the settings and not from the board, so it is there on the menu too.
    state["coinsTotal"] = storedCoins(engine.settings());
    const UIManagerScript* screens = UIManagerScript::instance;
    const PlayerScript* player = PlayerScript::instance;
    state["screen"] = screenShown();
    state["phase"] = phaseShown();
    // True without a screens manager, so that a driver waiting for the phase to settle is not held
    // up in a scene that has none.
    state["phaseAtRest"] = screens == nullptr || screens->phase.atRest();
    state["countdown"] = screens != nullptr ? textOf(screens->timer) : "";
    state["completeText"] = screens != nullptr ? textOf(screens->completeText) : "";
    // This and the next line each walk the object tree and ask the router again; nothing is kept
    // between them.
    state["buttons"] = pressableButtons(engine);
    state["buttonPlaces"] = buttonPlaces(engine);
    state["stats"] = boxValues();
    state["selectedLevel"] = player != nullptr ? player->selectedLevel : 0;
    state["selectedWorld"] = player != nullptr ? player->selectedWorld : 0;
    state["highestLevel"] = player != nullptr ? player->highestLevel : 0;
    state["totalStars"] = player != nullptr ? player->totalStars : 0;
    // The text on the menu's label, not a number, so it can be checked against `coinsTotal` to see
    // whether the display has kept up.
    state["purse"] = textOf(findText(engine, "MenuCoinCount"));
    state["padlocks"] = padlockedCells(engine);
    // What covers the game: the time scale, the ad or dialog on top and the dialog's texts.
    state["timeScale"] = engine.time().timeScale();
    // Only the topmost cover is reported; others beneath it do not appear.
    const platform::Covers::Cover* cover = engine.covers().top();
    // secondsLeft is a function that may be unset, so it is tested before it is called; a cover
    // without one reports 0.0. Both branches are spelt as json because the two sides of a ?: need
    // a common type.
    state["cover"] =
        cover == nullptr
            ? nlohmann::json(nullptr)
            : nlohmann::json{
                  {"kind", cover->kind},
                  {"secondsLeft", cover->secondsLeft
                                      ? hundredths(static_cast<float>(cover->secondsLeft()))
                                      : 0.0}};
    const platform::DialogRequest* dialog = engine.sdks().dialog().current();
    // Filled before the dialog's entry is put together; without a dialog it stays empty and
    // `dialog` is null.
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
    // An empty list when there is no skin manager, so read it together with `screen` before taking
    // it to mean that no skin is owned.
    state["ownedSkins"] = skins != nullptr ? skins->obtainedSkins : std::vector<int>{};
    // The tests run from left to right and guard each other: manager, button, then a second child
    // that holds the label.
    state["buyButton"] =
        skins != nullptr && skins->buyButton != nullptr && skins->buyButton->childCount() > 1
            ? textOf(skins->buyButton->child(1).get<platform::Text>())
            : "";
    // The null test on the button must stay in front, since buyLooksPressable reads it unchecked.
    state["buyLooksPressable"] =
        skins != nullptr && skins->buyButton != nullptr && buyLooksPressable(*skins);
    state["muted"] = AudioManagerScript::instance != nullptr && AudioManagerScript::instance->muted;
    state["sounds"] = engine.audio().plays();
    // The tutorial: the text on show, the words made, whether the finger runs and the block
    // holds play; null outside the tutorial scene.
    const TutorialManagerScript* tutorial = TutorialManagerScript::instance;
    // Null and an object with an empty `text` differ: the first means no tutorial in this scene,
    // the second a tutorial with no words on show.
    state["tutorial"] = tutorial == nullptr
                            ? nlohmann::json(nullptr)
                            : nlohmann::json{{"currentText", tutorial->currentText},
                                             {"text", textOf(tutorial->tutorialText)},
                                             {"tutValue", tutorial->tutValue},
                                             {"fingering", tutorial->fingering},
                                             {"block", tutorial->blocking()}};
    // A game that has never stored this value reports 0.
    state["tutorialPlayed"] = engine.settings().getInt("tutorialPlayed", 0);
    const HintScript* hint = HintScript::instance;
    // A hint manager with nothing on show gives the same null as having none.
    state["hint"] = hint == nullptr || hint->shown.empty() ? nlohmann::json(nullptr)
                                                           : nlohmann::json(hint->shown);
    using platform::AccessChoice;
    // The default is 1 here, so a player who never touched the setting has the safe dictionary on;
    // any stored value other than 0 keeps it on.
    state["access"] = {
        {"safeDictionary", engine.settings().getInt("SafeDictionary", 1) != 0},
        {"colourMarks", platform::accessChoice(engine, AccessChoice::ColourMarks)},
        {"reducedMotion", platform::accessChoice(engine, AccessChoice::ReducedMotion)},
        {"largeText", platform::accessChoice(engine, AccessChoice::LargeText)},
    };
    state["daily"] = dailyState();
    nlohmann::json log = nlohmann::json::array();
    // Taken last, so messages logged while the fields above were gathered can still be among these
    // lines.
    for (const std::string& line : engine.log().last(kDumpLogLines))
        log.push_back(line);
    state["log"] = log;
    return state;
}

}  // namespace plumtrel
