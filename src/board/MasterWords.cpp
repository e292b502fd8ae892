// Building, checking and scoring words.
#include <algorithm>  // Required for: std::find, std::max
#include <numeric>    // Required for: std::accumulate

#include "board/BoardEvents.hpp"
#include "board/Master.hpp"
#include "board/ScreenPlace.hpp"
#include "board/TextCase.hpp"
#include "board/dictionary/wordCheck.hpp"
#include "board/records/PlayerInfo.hpp"
#include "board/tiles/LetterBox.hpp"
#include "board/wordbar/WordBox.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/EventHub.hpp"
#include "platform/core/Object.hpp"
#include "platform/io/Device.hpp"
#include "platform/io/Log.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/world/ParticleSystem.hpp"

namespace plumtrel {

using platform::Ease;

namespace {

constexpr int kMinimumWordLength = 3;
constexpr float kTimeTileSeconds = 5.0f;  // a time tile adds this to the level clock
constexpr int kCoinTileCoins = 10;        // a coin tile pays this

std::string join(const std::vector<std::string>& letters) {
    std::string word;
    for (const std::string& letter : letters)
        word += letter;
    return word;
}

int sum(const std::vector<int>& values) {
    return std::accumulate(values.begin(), values.end(), 0);
}

// Length bonus per currLevel: 3 for 5 to 8 letters, 10 for 9, none otherwise.
int bonusPerLevel(std::size_t letters) {
    if (letters >= 5 && letters <= 8)
        return 3;
    return letters == 9 ? 10 : 0;
}

}  // namespace

// ---- Building -------------------------------------------------------------------------------

void Master::addNewLetter(const std::string& Letter, int Value, platform::Object* Box) {
    wordPartLetters.push_back(Letter);
    wordPartScore.push_back(Value);
    boxes.push_back(Box);
    SeeWord();
}

// Removes the entry of that tile from all three lists, which keeps them aligned: removing
// the first equal value instead would let a later undo take off the wrong letter's value.
void Master::removeLetter(const std::string& Letter, int /*Value*/, platform::Object* Box) {
    auto tile = std::find(boxes.begin(), boxes.end(), Box);
    const auto at = tile - boxes.begin();
    if (tile != boxes.end() && static_cast<std::size_t>(at) < wordPartLetters.size() &&
        wordPartLetters[static_cast<std::size_t>(at)] == Letter) {
        boxes.erase(tile);
        wordPartLetters.erase(wordPartLetters.begin() + at);
        wordPartScore.erase(wordPartScore.begin() + at);
    }
    SeeWord();
}

void Master::undo() {
    if (wordPartLetters.empty())
        return;
    if (!boxes.empty()) {
        if (LetterBox* last = boxes.back()->get<LetterBox>())
            last->turnOn();
        boxes.pop_back();
    }
    wordPartLetters.pop_back();
    if (!wordPartScore.empty())
        wordPartScore.pop_back();
    SeeWord();
}

void Master::resetWord() {
    wordPartLetters = {};
    wordPartScore = {};
    boxes = {};
    SeeWord();
    object().broadcast("turnOn");
    didCheck = false;
}

void Master::SeeWord() {
    const std::size_t count = wordPartLetters.size();
    const int value = sum(wordPartScore);
    if (wordPrev != nullptr)
        wordPrev->text = upperCase(join(wordPartLetters));
    if (count > 0)
        engine().device().announce(upperCase(join(wordPartLetters)));
    myBonus = currLevel * bonusPerLevel(count);
    if (bonusPreview != nullptr) {
        bonusPreview->text.clear();
        if (count >= 5 && count <= 9)
            bonusPreview->text.append(1, '+').append(std::to_string(myBonus));
    }
    if (value < 1 || count < kMinimumWordLength) {
        clearGreen();
        return;
    }
    if (scorePrev == nullptr)
        return;
    if (platform::Object* preview = scorePrev->object().parent()) {
        engine().tweens().scale(*preview, platform::Vec3::one(), 0.25f).setEase(Ease::InOutFlash);
    }
    scorePrev->text = std::to_string(value);
}

void Master::clearGreen() {
    if (scorePrev == nullptr)
        return;
    if (platform::Object* preview = scorePrev->object().parent()) {
        engine().tweens().scale(*preview, {0.0f, 0.0f, 0.0f}, 0.25f).setEase(Ease::InOutFlash);
    }
    scorePrev->text.clear();
}

int Master::boostStrength() const {
    return sum(wordPartScore) + myBonus;
}

void Master::showScore() {
    showNumber(Score, levelScore);
}

void Master::showNumber(platform::Text* label, int number) {
    if (label != nullptr)
        label->text = std::to_string(number);
}

// ---- Checking -------------------------------------------------------------------------------

void Master::checkWord() {
    if (didCheck)
        return;
    // A word released once play has closed (game over, the out-of-time offer) counts for
    // nothing: its tiles stay as they are and it is only taken off the bar.
    if (!playOpen()) {
        clearWord();
        return;
    }
    didCheck = true;
    // The word's tiles look unpicked again: a word picked by typing has no end of a press,
    // which would do it.
    for (platform::Object* tile : boxes) {
        if (LetterBox* box = tile->get<LetterBox>())
            box->restoreLook();
    }
    currentWord = join(wordPartLetters);
    const int count = static_cast<int>(wordPartLetters.size());
    const bool inDictionary = wordCheck::isWord(currentWord);
    const bool valid = inDictionary && count >= kMinimumWordLength;
    platform::EventHub& events = engine().events();
    events.publish(WordChecked{valid, tutorialOn});

    if (valid) {
        if (!tutorialOn)
            scoreWord();
        events.publish(WordTilesUsed{*this, boxes});
        for (const std::string& used : wordPartLetters)
            removeLetter(used);
        for (platform::Object* tile : boxes) {
            if (LetterBox* box = tile->get<LetterBox>()) {
                box->reset();
                payOutSpecialTile(*box);
            }
        }
        invoke("refillWord", 0.1);
    } else {
        object().broadcast("turnOn");
    }

    // The bar's verdict ends the word. Without a bar an invalid word ends at once and a valid
    // one with its refill, which needs the word's tiles in `boxes`.
    if (WordBox* bar = WordBox::wordBox) {
        bar->Word(inDictionary, count);
    } else if (!valid) {
        resetWord();
    }

    if (!tutorialOn)
        return;
    if (valid) {
        events.publish(TutorialWordAccepted{*this});
    } else {
        events.publish(TutorialWordRefused{*this, count < kMinimumWordLength});
    }
}

void Master::scoreWord() {
    // The raise's first step runs at once: the word scores with the raised multiplier.
    startSequence(multiplierReset());
    if (birdBoost != nullptr)
        birdBoost->play();
    int multiplied = 0;
    for (int value : wordPartScore)
        multiplied += value * multiplier;
    myScore += multiplied;
    myScore += myBonus;
    levelScore += multiplied + myBonus;
    showScore();
    engine().device().announce(upperCase(join(wordPartLetters)) + ", " +
                               std::to_string(multiplied + myBonus) + " points, score " +
                               std::to_string(myScore));
    platform::EventHub& events = engine().events();
    events.publish(WordScored{wordPartLetters, levelScore, multiplied + myBonus});
    if (levelStarted)
        events.publish(BirdBoosted{*this, boostStrength()});
    setInfo(wordPartScore, wordPartLetters, myBonus);
}

void Master::payOutSpecialTile(LetterBox& box) {
    platform::Object& tile = box.object();
    if (box.isTime) {
        int gained = static_cast<int>(kTimeTileSeconds);
        engine().events().publish(TimeTileUsed{*this, kTimeTileSeconds, gained});
        isATimer = false;
        startSequence(scoreBonusPlay(gained));
        engine().log().write("ADD SOME TIMER TO THE THING");
        sendBlob(timeBlob, tile, scoreBonus, {-80.0f, -5.0f});
    } else if (box.isCoin) {
        isATimer = false;
        currentCoins += kCoinTileCoins;
        showNumber(collectedCoins, currentCoins);
        showNumber(scoreText, currentCoins);
        startSequence(coinBonusPlay());
        engine().log().write("ADD COINS");
        sendBlob(coinBlob, tile, coinBonus, {-55.0f, -5.0f});
    }
}

// A blob flies from the used tile to the bonus label and shrinks away there.
void Master::sendBlob(const platform::Object* blobTemplate, platform::Object& tile,
                      platform::Text* label, platform::Vec2 target) {
    if (blobTemplate == nullptr || label == nullptr)
        return;
    platform::Object& blob = engine().instantiate(*blobTemplate, &tile);
    blob.setTag("Blob");
    blob.setActive(true);  // the template waits switched off, out of the pop-ups' reach
    screenPlace::reparentKeepingPlace(blob, label->object(), engine().screen());
    auto& tweens = engine().tweens();
    tweens.moveAnchored(blob, target, 0.5f).setEase(Ease::InOutQuad);
    tweens.scale(blob, {0.0f, 0.0f, 0.0f}, 0.1f).setDelay(0.65f);
}

platform::Sequence Master::scoreBonusPlay(int secondsGained) {
    std::string shown;
    if (secondsGained > 0)
        shown.append(1, '+').append(std::to_string(secondsGained));
    return bonusPopUp(scoreBonus, std::move(shown), -100.0f, -150.0f);
}

platform::Sequence Master::coinBonusPlay() {
    return bonusPopUp(coinBonus, "+10", 1025.0f, 1000.0f);
}

platform::Sequence Master::bonusPopUp(platform::Text* label, std::string shown, float riseY,
                                      float restY) {
    auto& tweens = engine().tweens();
    co_await platform::wait(0.15);
    if (label != nullptr) {
        label->text = shown;
        tweens.alpha(*label, 1.0f, 0.25f);
        tweens.moveLocalY(label->object(), riseY, 1.0f);
    }
    co_await platform::wait(0.75);
    if (label != nullptr)
        tweens.alpha(*label, 0.0f, 0.25f);
    co_await platform::wait(0.25);
    for (platform::Object* blob : engine().findAllWithTag("Blob"))
        engine().destroy(*blob);
    if (label == nullptr)
        co_return;
    // The rise and the fade land in this very frame, after this step: end them here so that
    // the label really rests at restY, invisible, for the next pop-up.
    tweens.stopTarget(&label->object());
    label->setAlpha(0.0f);
    label->object().transform.localPosition.y = restY;
}

void Master::setInfo(const std::vector<int>& pts, const std::vector<std::string>& ltrs, int bonus) {
    const std::string word = join(ltrs);
    const int length = static_cast<int>(ltrs.size());
    PlayerInfo::bestScore = std::max(PlayerInfo::bestScore, myScore);
    // Only a strictly better word replaces a record: on a tie the earlier word stays.
    auto keepIfBetter = [&word](int measure, int& recordMeasure, std::string& record) {
        if (measure <= recordMeasure)
            return;
        recordMeasure = measure;
        record = word;
    };
    keepIfBetter(length, PlayerInfo::longestWordLength, PlayerInfo::longestWord);
    keepIfBetter(length, PlayerInfo::currentLongestWordLength, PlayerInfo::currentLongestWord);
    const int value = bonus + sum(pts) * currLevel;
    keepIfBetter(value, PlayerInfo::mostValuableWordValue, PlayerInfo::mostValuableWord);
    keepIfBetter(value, PlayerInfo::currentMostValuableWordValue,
                 PlayerInfo::currentMostValuableWord);
}

}  // namespace plumtrel
