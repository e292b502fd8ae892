/*
 * Gives a level's hint: a press reads the board's hand, has HandHint find a word in it, charges
 * the purse unless the hint is free, and shows the word's first letters. Each frame update()
 * compares the board with what it saw before, and drops the letters once the hand differs or a new
 * game begins. It also runs down the note a refused press leaves on the caption. The purse is read
 * from the settings, but payment goes through PlayerScript.
 */
#include "commands/HintScript.hpp"

#include <algorithm>  // Required for: std::transform
#include <utility>    // Required for: std::move

#include "board/Master.hpp"
#include "board/dictionary/HandHint.hpp"
#include "board/tiles/LetterBox.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/io/Log.hpp"
#include "platform/ui/Text.hpp"
#include "progress/Coins.hpp"
#include "progress/PlayerScript.hpp"
#include "race/StatsManagerScript.hpp"

namespace plumtrel {

HintScript* HintScript::instance = nullptr;

namespace {

// The letters of the board's dealt tiles, in tile order.
std::vector<std::string> handOf(const Master& board) {
    // Inactive tiles are left out, and the order counts: update() compares this list with
    // shownFor_, so the same letters in another order also end the hint.
    std::vector<std::string> hand;
    for (platform::Object* tile : board.tiles) {
        if (const auto* box = tile->get<LetterBox>(); box != nullptr && tile->activeInHierarchy())
            hand.push_back(box->myLetter);
    }
    return hand;
}

std::string capitals(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return text;
}

}  // namespace

void HintScript::start() {
    instance = this;
    showCaption();
}

void HintScript::onDestroy() {
    if (instance == this)
        instance = nullptr;
}

bool HintScript::freeNow() const {
    // Without a clock there is no free hint.
    const StatsManagerScript* clock = StatsManagerScript::instance;
    return !freeUsed && storedCoins(engine().settings()) == 0 && clock != nullptr &&
           clock->timer < freeUnder;
}

void HintScript::ask() {
    const Master* board = Master::master;
    PlayerScript* player = PlayerScript::instance;
    if (board == nullptr || player == nullptr || board->tutorialOn || !board->playOpen() ||
        !shown.empty())
        return;
    // Read once, before freeUsed changes, because freeNow() turns false as soon as that flag is
    // set. The free hint needs an empty purse: with 4 coins left the press is refused with "NEED
    // 10", whatever the clock says.
    const bool free = freeNow();
    const int coins = storedCoins(engine().settings());
    if (!free && coins < price) {
        refuse("NEED " + std::to_string(price),
               "needs " + std::to_string(price) + " coins, " + std::to_string(coins) + " held");
        return;
    }
    std::vector<std::string> hand = handOf(*board);
    // The word is looked up before anything is paid, so a hand without one costs neither coins nor
    // the free hint.
    const auto word = HandHint::wordOf(hand);
    if (!word) {
        refuse("NO WORD", "the hand spells no word: shuffle");
        return;
    }
    if (free)
        freeUsed = true;
    else
        player->updateCoins(-price);
    shownFor_ = std::move(hand);
    show(*word);
}

void HintScript::show(const std::string& word) {
    shown = capitals(HandHint::shownOf(word));
    if (label != nullptr)
        label->text = shown + "...";
    // Ends a refusal's note early, so the caption returns to the price at once.
    noteLeft_ = 0;
    showCaption();
}

void HintScript::refuse(std::string note, const std::string& why) {
    engine().log().write("hint: " + why);
    note_ = std::move(note);
    noteLeft_ = noteFrames;
    showCaption();
}

void HintScript::clear() {
    shown.clear();
    shownFor_.clear();
    if (label != nullptr)
        label->text = "HINT";
}

void HintScript::update() {
    const Master* board = Master::master;
    // A game set up and not over; a retry or the next level sets one up again after the end.
    const bool gameRuns = board != nullptr && board->gameReady && !board->isOver;
    if (gameRuns && !gameRan_) {  // a new game: its own free hint, no old letters
        freeUsed = false;
        clear();
    }
    // Remembered for the next frame, so the reset above happens only on the change from not
    // running to running.
    gameRan_ = gameRuns;
    if (!shown.empty() && (board == nullptr || handOf(*board) != shownFor_))
        clear();
    if (noteLeft_ > 0)
        --noteLeft_;
    showCaption();
}

void HintScript::showCaption() {
    if (caption == nullptr)
        return;
    if (noteLeft_ > 0)
        caption->text = note_;
    else
        caption->text = freeNow() ? "FREE" : std::to_string(price) + " COINS";
}

}  // namespace plumtrel
