/*
 * Loads, merges and writes the player's progress: the stars as JSON in the data folder, the coins
 * and best scores in the settings. created() claims the single instance, reads the records,
 * derives the totals from them and only then subscribes to events. A finished level enters through
 * levelComplete, which has storeLevel reread the file, merge the result and write it back before
 * the total is summed again. A damaged file is moved aside first; if that fails, fileWritable_
 * goes false and saving is skipped.
 */
#include "progress/PlayerScript.hpp"

#include <algorithm>  // Required for: std::clamp, std::max
#include <array>
#include <numeric>  // Required for: std::accumulate
#include <string>

#include "board/BoardEvents.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/io/DataFolder.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Settings.hpp"
#include "platform/ui/Text.hpp"
#include "progress/Coins.hpp"
#include "race/AnimationManagerScript.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/LevelNumbering.hpp"
#include "race/RaceEvents.hpp"

namespace plumtrel {

PlayerScript* PlayerScript::instance = nullptr;

namespace {

constexpr int kMostStars = 3;

// Records of other levels stay in the file but open nothing.
bool isLevelOfTheGame(int levelID) {
    return levelID >= 1 && levelID <= kLastLevel;
}

std::string levelBestKey(int level) {
    return "LevelBest" + std::to_string(level);
}

}  // namespace

// ---- Stars ---------------------------------------------------------------------------------

void PlayerScript::storeLevel() {
    // Replaces saveLevelData with what is on disk, so the merge below starts from the stored
    // records and must come after it.
    loadData();
    bool found = false;
    for (oneLevel& record : saveLevelData) {
        if (record.levelID != currentLevel.levelID)
            continue;
        found = true;
        // Repeated records of the level are all raised. With 2 stars stored, a new result of 1
        // leaves 2, and a result of 3 makes it 3.
        record.numberOfStars = std::max(record.numberOfStars, currentLevel.numberOfStars);
    }
    if (!found) {
        saveLevelData.push_back(currentLevel);
        // loadData has already counted the levels on record, so only a new one still has to be
        // counted here.
        raiseHighestLevel(currentLevel.levelID);
    }
    saveData();
}

void PlayerScript::loadData() {
    platform::DataFolder& folder = engine().data();
    const std::string name = fileName();
    std::optional<std::string> text;
    if (folder.exists(name)) {
        std::string why;
        text = folder.read(name, &why);
        // After a failed read there are two ways on. If the file was moved aside, `text` stays
        // empty and a fresh file is written below. If it could not be moved, the template is used
        // in memory only, which skips that write and leaves the file untouched.
        if (!text && !setAsideDamagedFile(why))
            text = jsonTemplate;
    }
    if (!text) {
        if (fileWritable_ && !folder.write(name, jsonTemplate))
            engine().log().write("cannot write the stars file " + name);
        text = jsonTemplate;
    }
    auto records = JsonHelper::FromJson(*text);
    if (!records) {
        // The order of the conditions matters: a new file is written only once the damaged one has
        // been moved away. A template that itself fails to parse is not treated as a damaged file.
        if (*text != jsonTemplate && setAsideDamagedFile("cannot be parsed") &&
            !folder.write(name, jsonTemplate)) {
            engine().log().write("cannot write the stars file " + name);
        }
        records = JsonHelper::FromJson(jsonTemplate);
    }
    // Falls back to an empty list if even the template cannot be parsed.
    saveLevelData = records.value_or(std::vector<oneLevel>{});
    // This can only raise highestLevel, so a reload that finds fewer records does not close levels
    // already open.
    for (const oneLevel& record : saveLevelData)
        raiseHighestLevel(record.levelID);
}

void PlayerScript::saveData() {
    if (!fileWritable_)
        return;
    if (!engine().data().write(fileName(), jsonText()))
        engine().log().write("cannot write the stars file " + fileName());
}

std::string PlayerScript::jsonText() const {
    return JsonHelper::ToJson(saveLevelData);
}

int PlayerScript::numberOfStars(int levelToCheck) const {
    int stars = 0;
    for (const oneLevel& record : saveLevelData) {
        if (record.levelID == levelToCheck)
            stars = record.numberOfStars;
    }
    // Bounds an edited count: a stored 7 reads as 3, and a level without a record reads as 0.
    return std::clamp(stars, 0, kMostStars);
}

int PlayerScript::updateTotalStars() const {
    // Each level of the game counts once, with its best record: an edited file with repeated
    // records or levels that do not exist adds nothing.
    std::array<int, kLastLevel + 1> best{};
    for (const oneLevel& record : saveLevelData) {
        // The check must come before the array access, since the level number is the index. Two
        // records of level 4 with 2 and 5 stars count as 3: the 5 is clamped to 3 and the larger
        // value is kept.
        if (isLevelOfTheGame(record.levelID)) {
            int& stars = best[static_cast<std::size_t>(record.levelID)];
            stars = std::max(stars, std::clamp(record.numberOfStars, 0, kMostStars));
        }
    }
    return std::accumulate(best.begin(), best.end(), 0);
}

void PlayerScript::levelComplete(int id, int stars) {
    // Only the number changes here. update() notices that it differs from temp_selectedLevel and
    // raises the change event, which moves the pages and colours.
    selectedLevel = std::min(selectedLevel + 1, kLastLevel);
    currentLevel = {id, stars};
    // A run without stars leaves no record, so it does not raise highestLevel and opens no further
    // level.
    if (stars != 0)
        storeLevel();
    totalStars = updateTotalStars();
    showTotalStars();
}

int PlayerScript::levelBestScore(int level) const {
    return std::max(0, engine().settings().getInt(levelBestKey(level), 0));
}

bool PlayerScript::raiseLevelBest(int level, int score) {
    // An equal score is not written again, and a score of 0 never beats a missing record, which
    // reads as 0 too.
    if (!isLevelOfTheGame(level) || score <= levelBestScore(level))
        return false;
    engine().settings().setInt(levelBestKey(level), score);
    return true;
}

bool PlayerScript::setAsideDamagedFile(const std::string& why) {
    const std::string name = fileName();
    if (auto moved = engine().data().setAside(name)) {
        // `why` continues the sentence, so it has to read like "cannot be parsed".
        engine().log().write("the stars file " + name + " " + why + "; set aside as " +
                             moved->filename().string());
        return true;
    }
    engine().log().write("the stars file " + name + " " + why +
                         " and cannot be set aside; it is left as it is");
    fileWritable_ = false;
    return false;
}

void PlayerScript::raiseHighestLevel(int levelID) {
    if (isLevelOfTheGame(levelID))
        highestLevel = std::max(highestLevel, levelID);
}

void PlayerScript::showTotalStars() {
    if (playerStars != nullptr)
        playerStars->text = std::to_string(totalStars);
}

// Clears the stored data only; the fields of this component, such as highestLevel and
// saveLevelData, keep their values.
void PlayerScript::resetData() {
    engine().settings().deleteAll();
    if (!fileWritable_)
        return;  // a damaged stars file that could not be set aside is never written over
    if (!engine().data().write(fileName(), JsonHelper::ToJson({})))
        engine().log().write("cannot write the stars file " + fileName());
}

// ---- Coins ---------------------------------------------------------------------------------

int storedCoins(const platform::Settings& settings) {
    return purseOf(settings.getInt("Coins", 0));
}

void PlayerScript::updateCoins(int coinNumber) {
    platform::Settings& settings = engine().settings();
    // The sum is made in long long and clamped before it becomes an int again. A purse of
    // 999,999,990 plus 20 stops at 999,999,999, and a purse of 50 with -80 ends at 0.
    settings.setInt("Coins", purseOf(static_cast<long long>(storedCoins(settings)) + coinNumber));
    totalCoins = storedCoins(settings);
    for (platform::Text* label : playerCoins)
        label->text = std::to_string(totalCoins);
}

// ---- Selection -----------------------------------------------------------------------------

std::optional<LevelChoice> PlayerScript::levelChoice() const {
    if (highestLevel == 0)
        return std::nullopt;  // a new player: the course keeps its own world and level
    return LevelChoice{selectedWorld, selectedLevel};
}

std::optional<int> PlayerScript::selectedHandSize() const {
    const LevelManagerScript* course = LevelManagerScript::instance;
    // World 1 uses entry 0 of the table. The range check below turns a selection of 0 or one past
    // the table into no answer instead of a bad access.
    const int world = selectedWorld - 1;
    if (course == nullptr || world < 0 || world >= static_cast<int>(course->allWorlds.size()))
        return std::nullopt;
    return course->allWorlds[static_cast<std::size_t>(world)].numOfLetters;
}

void PlayerScript::updateLetters() {
    const std::optional<int> handSize = selectedHandSize();
    // Without a hand size the slots and the tile scale stay as they were last set.
    if (!handSize)
        return;
    const int letters = *handSize;
    if (AnimationManagerScript* tiles = AnimationManagerScript::instance)
        tiles->scaleSize = letters < 8 ? 1.0f : 0.9f;
    if (letterCircle == nullptr)
        return;
    // With 6 letters, children 0 to 5 are switched on and the others off, so a smaller hand also
    // hides slots left over from a larger one.
    for (std::size_t i = 0; i < letterCircle->childCount(); ++i) {
        letterCircle->child(i).setActive(static_cast<int>(i) < letters);
    }
}

// ---- Engine hooks --------------------------------------------------------------------------

void PlayerScript::created() {
    platform::claimInstance(instance, *this);
    if (instance != this)
        return;  // a second progress component would read the file and subscribe to the first
    // A record already set on the component is merged into the file at the start. storeLevel loads
    // the file itself, so saveLevelData is filled on both paths.
    if (currentLevel.levelID != 0) {
        storeLevel();
    } else {
        loadData();
    }
    totalStars = updateTotalStars();
    // Adding 0 writes the purse back within its bounds, sets totalCoins and fills the coin labels.
    // It has to run before updateSkins, which compares totalCoins with a skin's price.
    updateCoins(0);
    showTotalStars();
    subscribeToSelection();
    updateSkins();
    platform::EventHub& hub = engine().events();
    heard.listen<HandSizeAsked>(hub, HandSizeAsked::progressOrder,
                                [this](const HandSizeAsked& e) { e.letters = selectedHandSize(); });
    heard.listen<WorldReached>(hub, 0, [this](const WorldReached& reached) {
        // Set first, because changeWorld takes the page and the colours from selectedWorld.
        selectedWorld = reached.world;
        changeWorld();
    });
}

void PlayerScript::onDestroy() {
    // The handlers capture `this`, so they must not outlive the component.
    heard.stopAll();
    platform::releaseInstance(instance, *this);
}

}  // namespace plumtrel
