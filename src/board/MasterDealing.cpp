// The letter bag and the dealing of letters to the tiles.
#include <algorithm>  // Required for: std::find
#include <optional>

#include "board/BoardEvents.hpp"
#include "board/Master.hpp"
#include "board/TextCase.hpp"
#include "board/records/PlayerInfo.hpp"
#include "board/tiles/LetterBag.hpp"
#include "board/tiles/LetterBox.hpp"
#include "board/wordbar/WordBox.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/EventHub.hpp"
#include "platform/core/Object.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Random.hpp"
#include "platform/ui/Text.hpp"

namespace plumtrel {

namespace {

constexpr int kBadgeRolls = 20;        // a badge roll is 0 to 19
constexpr int kCoinRollsRefill = 3;    // rolls 1 to 3 give a coin tile on a refill
constexpr int kCoinRollsFullDeal = 5;  // rolls 1 to 5 on a full deal
constexpr int kTimeTile = 1;
constexpr int kCoinTile = 2;

bool contains(const std::vector<std::string>& list, const std::string& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

}  // namespace

void Master::gamePrep() {
    currentCoins = 0;
    if (!tutorialOn) {
        resetMultiply();
        showNumber(scoreText, 0);
    }
    showNumber(collectedCoins, currentCoins);
    isOver = false;
    didCheck = false;
    gameReady = true;
    currLevel = 1;
    showNumber(topScore, levelBest >= 0 ? levelBest : PlayerInfo::bestScore);
    PlayerInfo::resetCurrentGame();
    if (!tutorialOn) {
        // The tutorial's laid-out hand stays, counted, until a word or a shuffle deals anew.
        vCount = 0;
        cCount = 0;
        wCount = 0;
    }
    myScore = 0;
    levelScore = 0;
    showScore();
    letters = tutorialOn ? LetterBag::tutorial() : LetterBag::full();
}

void Master::gamePrepReset() {
    isOver = false;
    didCheck = false;
    vCount = 0;
    cCount = 0;
    wCount = 0;
    showScore();
    bool keepTutorialBag = false;
    if (tutorialOn)
        engine().events().publish(TutorialBagAsked{keepTutorialBag});
    if (!keepTutorialBag)
        fillLetters();
}

void Master::layOutHand(const std::vector<std::string>& laidOut) {
    lettersInHand = {};
    vCount = 0;
    cCount = 0;
    wCount = 0;
    std::size_t next = 0;
    for (platform::Object* tile : activeTiles()) {
        LetterBox* box = tile->get<LetterBox>();
        if (box == nullptr || next >= laidOut.size())
            continue;
        const std::string placed = lowerCase(laidOut[next++]);
        box->setLetter(placed, 0);
        // Counted like a dealt letter, so that a refill neither repeats it nor breaks the caps.
        lettersInHand.push_back(placed);
        countInHand(placed);
    }
}

void Master::fillLetters() {
    letters = LetterBag::full();
}

void Master::checkSpawn() {
    const bool refill = !boxes.empty();
    if (!refill) {
        // A full deal replaces the whole hand: letters kept from an earlier deal would count
        // against the caps and leave the new hand short.
        lettersInHand = {};
        vCount = 0;
        cCount = 0;
        wCount = 0;
    }
    const std::vector<platform::Object*> chosen = refill ? boxes : activeTiles();
    for (platform::Object* tile : chosen) {
        LetterBox* box = tile->get<LetterBox>();
        if (box == nullptr)
            continue;
        if (!canDrawAny()) {
            // More tiles than the hand's caps allow: drawing on would never end.
            engine().log().write("no letter left to deal");
            break;
        }
        const int badge = rollBadge(refill);
        checkDoubles();
        const std::string drawn = letters[static_cast<std::size_t>(letter)];
        lettersInHand.push_back(drawn);
        box->setLetter(drawn, tutorialOn ? 0 : badge);
    }
    if (!tutorialOn)
        startTileFadeIn();
    boxes = {};
}

int Master::rollBadge(bool refill) {
    const int r = engine().random().range(0, kBadgeRolls);
    if (isATimer)
        return 0;
    if (r == 0) {
        isATimer = true;
        return kTimeTile;
    }
    if (r <= (refill ? kCoinRollsRefill : kCoinRollsFullDeal)) {
        isATimer = true;
        return kCoinTile;
    }
    return 0;
}

bool Master::checkDoubles() {
    if (!canDrawAny())
        return false;
    const int size = static_cast<int>(letters.size());
    while (true) {
        const int index = engine().random().range(0, size);
        if (contains(lettersInHand, letters[static_cast<std::size_t>(index)]))
            continue;
        if (getLetter(index))
            return true;
    }
}

bool Master::getLetter(int temp) {
    const std::string drawn = lowerCase(letters[static_cast<std::size_t>(temp)]);
    if (!acceptable(drawn, handCaps()))
        return false;
    countInHand(drawn);
    letter = temp;
    return true;
}

void Master::countInHand(const std::string& entry) {
    if (contains(vowels, entry)) {
        vCount += 1;
    } else {
        cCount += 1;
    }
    if (contains(doubles, entry))
        wCount = 1;
}

bool Master::acceptable(const std::string& entry, std::pair<int, int> caps) const {
    const std::string drawn = lowerCase(entry);
    if (contains(doubles, drawn) && wCount > 0)
        return false;
    return contains(vowels, drawn) ? vCount < caps.first : cCount < caps.second;
}

bool Master::canDrawAny() const {
    const std::pair<int, int> caps = handCaps();
    for (const std::string& entry : letters) {
        if (!contains(lettersInHand, entry) && acceptable(entry, caps))
            return true;
    }
    return false;
}

std::pair<int, int> Master::handCaps() const {
    if (tutorialOn)
        return {3, 3};
    const int n = handSize();
    if (n <= 7)
        return {3, n - 3};
    if (n <= 9)
        return {4, n - 4};
    return {0, 0};
}

// The selected world's hand size; a board without a world table deals to all its tiles.
int Master::handSize() const {
    std::optional<int> worldLetters;
    engine().events().publish(HandSizeAsked{worldLetters});
    return worldLetters ? *worldLetters : static_cast<int>(activeTiles().size());
}

std::vector<platform::Object*> Master::activeTiles() const {
    std::vector<platform::Object*> found;
    for (const auto& child : object().children()) {
        if (child->activeSelf() && child->get<LetterBox>() != nullptr)
            found.push_back(child.get());
    }
    return found;
}

void Master::removeLetter(const std::string& toRemove) {
    auto held = std::find(lettersInHand.begin(), lettersInHand.end(), toRemove);
    // A letter the deal never gave (a tile laid out by the tutorial scene) is not counted.
    if (held == lettersInHand.end())
        return;
    lettersInHand.erase(held);
    const std::string used = lowerCase(toRemove);
    if (contains(vowels, used)) {
        vCount -= 1;
    } else {
        cCount -= 1;
    }
    if (contains(doubles, used))
        wCount = 0;
}

bool Master::newLettersButton() {
    if (!playOpen())
        return false;
    engine().events().publish(HandShuffled{});
    clearAllLetterTilesNext();
    if (tutorialOn)
        startTileFadeIn();
    return true;
}

void Master::clearAllLetterTilesNext() {
    clearWord();
    lettersInHand = {};
    gamePrepReset();
    checkSpawn();
}

// After a valid word, unless the word's tiles were dealt in the meantime (a shuffle or a new
// hand), which leaves nothing to refill. Without a word bar, whose verdict would end the
// word, the word ends here, once its tiles have their new letters.
void Master::refillWord() {
    if (boxes.empty())
        return;
    checkSpawn();
    if (WordBox::wordBox == nullptr)
        resetWord();
}

void Master::startTileFadeIn() {
    engine().events().publish(HandShown{*this});
}

}  // namespace plumtrel
