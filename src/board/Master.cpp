#include "board/Master.hpp"

#include <cctype>   // Required for: std::isalpha, std::tolower
#include <utility>  // Required for: std::move

#include "board/BoardEvents.hpp"
#include "board/dictionary/SafeDictionary.hpp"
#include "board/dictionary/wordCheck.hpp"
#include "board/records/PlayerInfo.hpp"
#include "board/records/SaveManager.hpp"
#include "board/tiles/LetterBox.hpp"
#include "board/wordbar/WordBox.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/EventHub.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/io/Device.hpp"
#include "platform/io/LinkOpener.hpp"
#include "platform/io/Log.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Text.hpp"
#include "platform/world/ParticleSystem.hpp"

namespace plumtrel {

Master* Master::master = nullptr;

namespace {
constexpr char kBackspace = '\b';
constexpr int kBirdPowerBoost = 5;  // the strength of the bird-power command's boost
}  // namespace

// ---- Start-up and input ---------------------------------------------------------------------

void Master::start() {
    if (worldCam != nullptr)
        worldZpos = worldCam->position().z;
    master = this;
    std::vector<std::string> alphabet;
    for (char c = 'a'; c <= 'z'; ++c)
        alphabet.emplace_back(1, c);
    wordCheck::setLanguageLater(std::move(alphabet));  // read once the first frame is shown
    SafeDictionary::apply(engine().settings());
    SaveManager::Load();
    tutorialOn = false;
    engine().links().allow(discordInvite);
}

void Master::update() {
    engine().device().keepScreenAwake(levelStarted);  // the screen stays on through a level
    if (++updatesRun == 2)
        wordCheck::loadPending();  // the first frame, drawn after the first update, is on screen
    for (char typed : engine().input().typed()) {
        if (std::isalpha(static_cast<unsigned char>(typed))) {
            pickTypedLetter(static_cast<char>(std::tolower(static_cast<unsigned char>(typed))));
        } else if (typed == kBackspace && !letters.empty() && !didCheck) {
            if (WordBox* bar = WordBox::wordBox)
                bar->backSpace();
        }
    }
}

// Tiles switched off beyond the world's hand keep their last letters, and they cannot be
// pressed: typing does not reach them either.
void Master::pickTypedLetter(char typed) {
    const std::string wanted(1, typed);
    for (platform::Object* tile : tiles) {
        if (tile == nullptr || !tile->activeInHierarchy())
            continue;
        LetterBox* box = tile->get<LetterBox>();
        if (box != nullptr && box->isOn && box->myLetter == wanted) {
            box->press();
            return;
        }
    }
}

void Master::onPointerUp(const platform::PointerEvent&) {
    startDrag = false;
    GUIstuff("check");
}

void Master::onApplicationPause(bool paused) {
    if (paused && levelStarted)
        saveRecords();
}

void Master::onDestroy() {
    engine().device().keepScreenAwake(false);
    if (master == this)
        master = nullptr;
}

// ---- Commands -------------------------------------------------------------------------------

bool Master::GUIstuff(std::string_view type) {
    if (type == "birdPower") {
        // The boost is part of play: it never pushes a bird whose run is over or waiting at
        // the out-of-time offer.
        if (!playOpen())
            return true;
        engine().events().publish(BirdBoosted{*this, kBirdPowerBoost});
        if (bird != nullptr) {
            engine()
                .tweens()
                .rotateLocal(*bird, {0.0f, 0.0f, 360.0f}, 1.0f)
                .setAllowBeyond360(true);
        }
        if (birdBoost != nullptr)
            birdBoost->play();
    } else if (type == "check") {
        if (!boxes.empty())
            checkWord();
    } else if (type == "next") {
        engine().events().publish(NextLevelAsked{});
    } else if (type == "backspace") {
        // Like a typed backspace, it waits for the verdict: the word being checked is the
        // list of tiles that get new letters.
        if (boxes.empty() || didCheck)
            return true;
        undo();
        if (WordBox* bar = WordBox::wordBox)
            bar->shrink();
    } else if (type == "menu") {
        // The transition runs on the screen manager: it hides the game's objects on its way.
        engine().events().publish(MenuAsked{});
    } else if (type == "discord") {
        engine().links().open(discordInvite);
    } else if (type == "restartButton") {
        restartAnim();
    } else if (type == "play") {
        startGame();
    } else if (type == "back") {
        engine().scenes().load(0, platform::LoadMode::Single);
    } else {
        return false;
    }
    return true;
}

void Master::startGame() {
    gameReady = false;
    startSequence(startGameAfterDelay());
}

platform::Sequence Master::startGameAfterDelay() {
    co_await platform::wait(0.5);
    gamePrep();
    if (!tutorialOn)
        checkSpawn();
}

bool Master::playOpen() const {
    if (!gameReady || isOver)
        return false;
    // While a tutorial step runs, a word, a shuffle or a typed letter would start the next
    // step early or skip a text: the tutorial's block holds play as it holds touches. The
    // out-of-time offer holds it too.
    bool held = false;
    engine().events().publish(PlayHoldAsked{tutorialOn, held});
    return !held;
}

bool Master::wordOpen() const {
    return playOpen() && !didCheck;
}

// ---- Game over and restart ------------------------------------------------------------------

void Master::GameOver() {
    if (isOver)
        return;
    isOver = true;
    engine().log().write("GAME OVER");
    saveRecords();
    engine().events().publish(GameEnded{});
}

void Master::saveRecords() {
    SaveManager::Save(PlayerInfo::bestScore, PlayerInfo::longestWordLength, PlayerInfo::longestWord,
                      PlayerInfo::mostValuableWordValue, PlayerInfo::mostValuableWord);
}

void Master::startLevelScore(int best) {
    levelScore = 0;
    levelBest = best;
    showScore();
    showNumber(topScore, levelBest);
}

void Master::restart() {
    restartProcess();
}

void Master::restartProcess() {
    tutorialOn = false;
    currentCoins = 0;
    showNumber(collectedCoins, currentCoins);
    boxes = {};
    lettersInHand = {};
    gamePrep();
    if (Score != nullptr)
        Score->object().setActive(true);
    if (checkButton != nullptr)
        checkButton->setActive(true);
    checkSpawn();
}

void Master::restartAnim() {
    engine().events().publish(RestartAsked{});
}

platform::Sequence Master::backToMainMenu() {
    engine().tweens().stopAll();
    engine().events().publish(LeavingForMenu{});
    co_await platform::endOfFrame();
    co_await platform::wait(0.25);
    engine().scenes().load(0, platform::LoadMode::Single);
}

void Master::quit() {
    engine().quit();
}

// ---- The tiles as a whole -------------------------------------------------------------------

void Master::checkPointCall() {
    object().broadcast("checkpoint");
}

void Master::turnOnLetters() {
    object().broadcast("turnOn");
}

void Master::turnOffLettersNew() {
    object().broadcast("turnOff");
}

void Master::turnOffLetters() {
    object().broadcast("turnOff");
    clearWord();
    lettersInHand = {};
}

void Master::clearWord() {
    wordPartLetters = {};
    wordPartScore = {};
    boxes = {};
    clearLetters();
    if (WordBox* bar = WordBox::wordBox) {
        bar->dropVerdict();
        bar->shrink();
    }
}

void Master::clearLetters() {
    if (wordPrev != nullptr)
        wordPrev->text.clear();
}

platform::Sequence Master::waitandAnimate() {
    co_await platform::wait(0.15);
    object().broadcast("endAnims");
}

platform::Sequence Master::waitandEndingAnimate() {
    co_await platform::wait(0.05);
}

// ---- Tutorial texts -------------------------------------------------------------------------

void Master::tutorialSetUp() {
    tutorialOn = true;
    tWords = 0;
    if (tutorialText != nullptr && !tutorialGraphics.empty()) {
        tutorialText->text = tutorialGraphics[0];
    }
}

void Master::tutorialImage() {
    tWords += 1;
    if (tutorialText == nullptr)
        return;
    if (!tutorialOn) {
        tutorialText->text.clear();
        return;
    }
    std::size_t shown = 0;
    if (tWords >= 6) {
        shown = isOver ? 3 : 2;
    } else if (tWords >= 3) {
        shown = 1;
    }
    if (shown < tutorialGraphics.size())
        tutorialText->text = tutorialGraphics[shown];
}

// ---- Messages -------------------------------------------------------------------------------

// Besides the delayed refill, the operations that buttons and animation events of the scene
// may call by name.
bool Master::receive(std::string_view message) {
    if (message == "refillWord") {
        refillWord();
    } else if (message == "clearLetters") {
        clearLetters();
    } else if (message == "tutorialSetUp") {
        tutorialSetUp();
    } else if (message == "tutorialImage") {
        tutorialImage();
    } else if (message == "waitandAnimate") {
        startSequence(waitandAnimate());
    } else if (message == "waitandEndingAnimate") {
        startSequence(waitandEndingAnimate());
    } else if (message == "backToMainMenu") {
        startSequence(backToMainMenu());
    } else if (message == "quit") {
        quit();
    } else {
        return false;
    }
    return true;
}

}  // namespace plumtrel
