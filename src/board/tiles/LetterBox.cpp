/*
 * Runs one letter tile: its letter and points, its doom bar and its part in dragging a word.
 * Pointer down, enter and up lead to press(), dragOnto() and endPress(), which work on state the
 * tiles share through Master: startDrag, and boxes, the word's tiles in picking order. isOn tells
 * whether this tile may be picked, toFall whether endAnims() may still drop it. Timed changes run
 * as sequences; those kept in letterAnimation, doomFill and co are stopped before a successor
 * starts.
 */
#include "board/tiles/LetterBox.hpp"

#include <algorithm>  // Required for: std::find

#include "board/BoardEvents.hpp"
#include "board/Master.hpp"
#include "board/TextCase.hpp"
#include "board/wordbar/WordBox.hpp"
#include "platform/core/AccessChoices.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/EventHub.hpp"
#include "platform/core/Object.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Random.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiLine.hpp"
#include "platform/world/Animator.hpp"

namespace plumtrel {

using platform::Ease;
using platform::Vec2;

namespace {

constexpr float kPickedTint = 1.0f;       // the picked colour covers the tile's face
constexpr float kPickPop = 0.2f;          // a picked tile pops this much larger ...
constexpr float kPickPopSeconds = 0.2f;   // ... and settles back over this time
constexpr float kLineAlpha = 0.5f;        // the drag line while a press lasts
constexpr float kDoomClipRate = 50.0f;    // "rise" clip: speed = currLevel / (rate x value)
constexpr float kDoomFillRate = 5000.0f;  // doom fill step = currLevel / (rate x value)

int boardLevel() {
    return Master::master != nullptr ? Master::master->currLevel : 1;
}

}  // namespace

// The groups cover the 26 lower-case letters. A capital, an empty string or a longer text gives no
// value, and setLetter() then keeps the points it has.
std::optional<int> LetterBox::pointValue(std::string_view letter) {
    struct ValueGroup {
        std::string_view letters;  // the letters worth
        int value;                 // this many points
    };
    static constexpr ValueGroup kValues[] = {
        {"eaionrtlsu", 1}, {"dg", 2}, {"bcmp", 3}, {"fhvwy", 4}, {"k", 5}, {"jx", 8}, {"qz", 10}};
    if (letter.size() != 1)
        return std::nullopt;
    for (const ValueGroup& group : kValues) {
        if (group.letters.find(letter.front()) != std::string_view::npos)
            return group.value;
    }
    return std::nullopt;
}

// ---- State ----------------------------------------------------------------------------------

void LetterBox::reset() {
    if (platform::Animator* shake = animator(whiteBox))
        shake->stop();
    // This has to come before the flag is set: turnOn() fades the grey cover out only when it
    // finds isOn false, and returns at once when it is already true.
    turnOn();
    toFall = true;
    isOn = true;
    if (greyBox != nullptr)
        greyBox->setActive(true);
}

void LetterBox::setLetter(const std::string& value, int number) {
    myLetter = value;
    stopSequence(letterAnimation);
    letterAnimation = startSequence(setLetterAnimation());
    // The points may be set after the sequence has started, since it first reads them behind its
    // 0.1 s wait.
    if (auto points = pointValue(value))
        myPointValue = *points;
    // Here 2 means a coin tile and 1 a time tile; with another number both badges go off.
    showBadges(number == 2, number == 1);
}

platform::Sequence LetterBox::setLetterAnimation() {
    auto& tweens = engine().tweens();
    if (Letter != nullptr)
        tweens.alpha(*Letter, 0.0f, 0.1f);
    if (Value != nullptr)
        tweens.alpha(*Value, 0.0f, 0.1f);
    // The old text gets 0.1 s to fade out before it is replaced, so the swap is not seen.
    co_await platform::wait(0.1);
    if (Letter != nullptr)
        Letter->text = upperCase(myLetter);
    if (Value != nullptr)
        Value->text = std::to_string(myPointValue);
    co_await platform::wait(0.1);
    // The value stays transparent until the tiles are faded in again.
    if (Letter != nullptr)
        tweens.alpha(*Letter, 1.0f, 0.1f);
}

void LetterBox::turnOn() {
    if (isOn)
        return;
    fadeGrey(0.0f, 0.15f, Ease::OutQuad);
    isOn = true;
}

void LetterBox::turnOff() {
    isOn = false;
}

void LetterBox::startBloop() {
    isOn = true;
    startSequence(bloop(false));
}

platform::Sequence LetterBox::bloop(bool selecting) {
    co_await platform::endOfFrame();
    engine().events().publish(TilePopped{});
    fadeGrey(selecting ? kPickedTint : 0.0f, 0.05f, Ease::InOutFlash);
    auto& tweens = engine().tweens();
    if (selecting) {
        object().transform.localScale = platform::Vec3::one();  // the punch settles here
        tweens.punchScale(object(), {kPickPop, kPickPop, 0.0f}, kPickPopSeconds);
    } else {
        tweens.scale(object(), platform::Vec3::one(), 0.05f).setEase(Ease::InOutFlash);
    }
}

void LetterBox::showBadges(bool coin, bool time) {
    if (coinBadge != nullptr)
        coinBadge->setActive(coin);
    if (timeBadge != nullptr)
        timeBadge->setActive(time);
    isCoin = coin;
    isTime = time;
}

void LetterBox::coinLetter() {
    if (coinBadge != nullptr)
        coinBadge->setActive(true);
    isCoin = true;
}

void LetterBox::turnCoinOff() {
    if (coinBadge != nullptr)
        coinBadge->setActive(false);
    isCoin = false;
}

// ---- Doom bar and the end of a game ---------------------------------------------------------

void LetterBox::warning() {
    startShake();
}

void LetterBox::startShake() {
    // The doom bar's warning shows without the shake for a player who asked for less motion.
    if (platform::accessChoice(engine(), platform::AccessChoice::ReducedMotion))
        return;
    if (platform::Animator* shake = animator(whiteBox))
        shake->play(shakeClip);
}

void LetterBox::gameOver() {
    showDoomBadge(false);
    if (Master* board = Master::master)
        board->GameOver();
}

// The speed grows with the level and shrinks with the letter's points: level 3 on a 4-point letter
// gives 3 / (50 x 4) = 0.015. The guard on the points also keeps the divisor above zero.
void LetterBox::augmentAnimSpeed() {
    platform::Animator* rise = animator(doomBox);
    if (rise == nullptr || myPointValue <= 0)
        return;
    rise->setSpeed(riseClip, static_cast<float>(boardLevel()) / (kDoomClipRate * myPointValue));
}

void LetterBox::doomAnim() {
    // An active badge means that the fill is already under way, so this test must come before the
    // badge is shown. A second call with the badge up lets the running fill go on instead of
    // starting it from empty.
    if (doomBadge == nullptr || !doomBadge->activeSelf()) {
        stopSequence(doomFill);
        doomFill = startSequence(startDoomAnimate());
    }
    showDoomBadge(true);
}

platform::Sequence LetterBox::startDoomAnimate() {
    platform::Image* bar = image(fill);
    if (bar == nullptr || myPointValue <= 0)
        co_return;
    // One step is both the pause and the amount added after it: level 2 on a 4-point letter gives
    // 2 / (5000 x 4) = 0.0001. It is computed once, so a level change during the fill leaves its
    // pace alone.
    const float step = static_cast<float>(boardLevel()) / (kDoomFillRate * myPointValue);
    bar->fillAmount = 0.0f;
    while (bar->fillAmount < 1.0f) {
        co_await platform::wait(step);
        bar->fillAmount += step;
    }
}

// Starts the doom fill only if, at the end of the frame, the doom box has no animator or an idle
// one; a clip still playing there leaves the tile as it is.
platform::Sequence LetterBox::waitToAnim() {
    co_await platform::endOfFrame();
    platform::Animator* rise = animator(doomBox);
    if (rise == nullptr || !rise->isPlaying())
        doomAnim();
}

void LetterBox::checkpoint() {
    if (platform::Image* bar = image(fill)) {
        engine().tweens().fill(*bar, 0.0f, 0.25f).setEase(Ease::InOutQuad);
    }
}

void LetterBox::endAnims() {
    // Lets the fall happen once: a repeated "endAnims" message would otherwise drop the body by
    // another 4 units. reset() arms it again.
    if (!toFall)
        return;
    showDoomBadge(false);
    if (platform::Animator* rise = animator(doomBox))
        rise->stop();
    if (platform::Animator* shake = animator(whiteBox))
        shake->stop();
    // The fill is stopped before the bar is emptied; still running, it would go on adding steps to
    // the zero.
    stopSequence(doomFill);
    if (platform::Image* bar = image(fill))
        bar->fillAmount = 0.0f;
    turnOn();
    if (whiteBox != nullptr)
        whiteBox->transform.localRotation = {};
    dropBody(4.0f);
    toFall = false;
}

void LetterBox::restartAnims() {
    dropBody(5.0f);
}

// The target is counted from where the body stands at the call, so drops add up: 4 down in
// endAnims(), then 5 more in restartAnims(). checkX() puts the body back at its origin.
void LetterBox::dropBody(float distance) {
    if (whiteBox == nullptr)
        return;
    // A random delay keeps the tiles from falling in step: r = 40 starts this one 0.1 s late.
    const int r = engine().random().range(0, 100);
    engine()
        .tweens()
        .moveLocalY(*whiteBox, whiteBox->transform.localPosition.y - distance, 0.5f)
        .setEase(Ease::OutBounce)
        .setDelay(static_cast<float>(r) * 0.0025f);
}

void LetterBox::resetBoxes() {
    engine().log().write("reset boxes");
    showDoomBadge(false);
    checkX();
}

void LetterBox::checkX() {
    if (whiteBox != nullptr)
        whiteBox->transform.localPosition = {};
}

void LetterBox::die() {
    reset();
    toFall = true;
}

void LetterBox::moveTo(float posX, float posY, bool /*wait*/) {
    auto& tweens = engine().tweens();
    tweens.moveLocal(object(), {posX, posY, 0.0f}, 0.4f);
    tweens.scale(object(), platform::Vec3::one(), 0.4f);
    if (platform::Image* body = firstChildImage())
        tweens.alpha(*body, 0.85f, 0.4f);
}

void LetterBox::restoreLook() {
    fadeGrey(0.0f, 0.1f, Ease::InOutFlash);
    engine().tweens().scale(object(), platform::Vec3::one(), 0.1f);
}

void LetterBox::fadeOut() {
    auto& tweens = engine().tweens();
    if (platform::Image* body = firstChildImage())
        tweens.alpha(*body, 0.0f, 0.15f);
    tweens.scale(object(), {0.0f, 0.0f, 0.0f}, 0.25f);
}

// ---- Input ----------------------------------------------------------------------------------

void LetterBox::press() {
    Master* board = Master::master;
    if (board == nullptr)
        return;
    // Set even if this tile cannot be picked, so that a press begun on such a tile can still start
    // a word on the first free tile it is dragged onto.
    board->startDrag = true;
    if (platform::UiLine* drag = line())
        drag->color = platform::Color::white().withAlpha(kLineAlpha);
    if (inWord() || !canPick())
        return;
    pick(false);
}

void LetterBox::dragOnto() {
    Master* board = Master::master;
    if (board == nullptr || !board->startDrag)
        return;
    if (!inWord()) {
        if (canPick())
            pick(true);
        return;
    }
    // Back onto the tile before the last: the last letter comes off again, unless the word
    // is being checked, which has the tiles of the word to refill.
    if (!board->wordOpen())
        return;
    // With A, B and C picked, entering B finds it second to last and takes C off; entering A does
    // nothing, so a word is undone one tile at a time.
    const auto& boxes = board->boxes;
    if (boxes.size() < 2 || boxes[boxes.size() - 2] != &object())
        return;
    platform::Object* last = boxes.back();
    LetterBox* lastBox = last->get<LetterBox>();
    if (lastBox == nullptr)
        return;
    const Vec2 from = last->anchoredPosition();
    lastBox->startBloop();
    // The letter has to leave the word before the line is animated: dragLineAway() reads the tiles
    // still picked and pulls the line's end from the removed tile to the new last one.
    board->removeLetter(lastBox->myLetter, lastBox->myPointValue, last);
    stopLineAnimations();
    co = startSequence(dragLineAway(from));
    if (WordBox* bar = WordBox::wordBox)
        bar->shrink();
}

void LetterBox::endPress() {
    Master* board = Master::master;
    if (board != nullptr) {
        board->startDrag = false;
        board->GUIstuff("check");
    }
    // This comes before the points are cleared, as an animation still running would write them
    // back on its next frame.
    stopLineAnimations();
    if (platform::UiLine* drag = line()) {
        drag->points.clear();
        drag->color = drag->color.withAlpha(0.0f);
    }
    if (board == nullptr)
        return;
    for (platform::Object* tile : board->tiles) {
        if (LetterBox* box = tile != nullptr ? tile->get<LetterBox>() : nullptr)
            box->restoreLook();
    }
}

// Needs a board: this method, canPick() and pickedPoints() use Master::master untested, relying on
// the check that press() and dragOnto() make first.
bool LetterBox::inWord() const {
    const auto& boxes = Master::master->boxes;
    return std::find(boxes.begin(), boxes.end(), &object()) != boxes.end();
}

bool LetterBox::canPick() const {
    return isOn && Master::master->wordOpen();
}

void LetterBox::pick(bool extendLine) {
    startSequence(bloop(true));
    // The tile joins the word before the line is drawn, since dragLine() takes the last picked
    // point to be this tile's own.
    Master::master->addNewLetter(myLetter, myPointValue, &object());
    stopLineAnimations();
    if (extendLine) {
        co = startSequence(dragLine(object().anchoredPosition()));
    } else if (platform::UiLine* drag = line()) {
        drag->points = {object().anchoredPosition()};
    }
    if (WordBox* bar = WordBox::wordBox)
        bar->grow();
    isOn = false;
}

// ---- Drag line ------------------------------------------------------------------------------
// Each animation runs the line through the picked tiles as they are now, so that a new pick
// or a step back while the previous animation still runs never leaves the line off a tile.

platform::Sequence LetterBox::dragLine(Vec2 newPos) {
    std::vector<Vec2> fixed = pickedPoints();
    if (!fixed.empty())
        fixed.pop_back();  // this tile: the moving end
    // With A and B picked and C new, A and B stay fixed and the end moves from B to C. For the
    // first tile nothing is fixed and the end starts at its goal, so the line is a single point.
    const Vec2 from = fixed.empty() ? newPos : fixed.back();
    return animateLine(std::move(fixed), from, newPos, 0.1f, Ease::InOutFlash);
}

platform::Sequence LetterBox::dragLineAway(Vec2 from) {
    std::vector<Vec2> fixed = pickedPoints();
    const Vec2 to = fixed.empty() ? from : fixed.back();
    // The retracted end stays in the line, on top of the point before it.
    return animateLine(std::move(fixed), from, to, 0.15f, Ease::OutQuad);
}

platform::Sequence LetterBox::animateLine(std::vector<Vec2> fixed, Vec2 from, Vec2 to,
                                          float seconds, Ease curve) {
    const double startedAt = engine().time().time();
    while (platform::UiLine* drag = line()) {
        const double elapsed = engine().time().time() - startedAt;
        // The tolerance absorbs rounding: 0.1f widened to double lies slightly above 0.1, so an
        // elapsed time of 0.1 would otherwise count as short and cost one more frame. Landing
        // forces t to 1, which puts the end exactly on its goal.
        const bool landed = elapsed + 1e-6 >= seconds;
        const float t = landed ? 1.0f : static_cast<float>(elapsed / seconds);
        drag->points = fixed;
        drag->points.push_back(platform::lerp(from, to, platform::ease(curve, t)));
        if (landed)
            co_return;
        co_await platform::nextFrame();
    }
}

std::vector<Vec2> LetterBox::pickedPoints() const {
    std::vector<Vec2> points;
    for (const platform::Object* tile : Master::master->boxes) {
        points.push_back(tile->anchoredPosition());
    }
    return points;
}

void LetterBox::stopLineAnimations() {
    if (Master::master == nullptr)
        return;
    // A line animation is held by the tile that started it, and the finger moves from tile to
    // tile, so stopping this tile's own co would not be enough.
    for (platform::Object* tile : Master::master->tiles) {
        if (LetterBox* box = tile != nullptr ? tile->get<LetterBox>() : nullptr) {
            box->stopSequence(box->co);
        }
    }
}

// ---- Helpers and engine hooks ---------------------------------------------------------------

platform::UiLine* LetterBox::line() const {
    return lineRenderer != nullptr ? lineRenderer->get<platform::UiLine>() : nullptr;
}

platform::Image* LetterBox::image(platform::Object* holder) const {
    return holder != nullptr ? holder->get<platform::Image>() : nullptr;
}

// The body is taken to be the first child, so the order of children matters: an image placed
// before it would be faded by moveTo() and fadeOut() in its stead.
platform::Image* LetterBox::firstChildImage() const {
    return object().childCount() > 0 ? image(&object().child(0)) : nullptr;
}

platform::Animator* LetterBox::animator(platform::Object* holder) const {
    return holder != nullptr ? holder->get<platform::Animator>() : nullptr;
}

void LetterBox::fadeGrey(float alpha, float seconds, Ease curve) {
    if (platform::Image* grey = image(greyBox)) {
        engine().tweens().alpha(*grey, alpha, seconds).setEase(curve);
    }
    // The mark follows the alpha aimed at, not the tween: it shows at once on a pick and goes at
    // once while the cover is still fading out.
    if (pickedMark != nullptr)
        pickedMark->setActive(alpha > 0.0f && colourMarks());
}

void LetterBox::showDoomBadge(bool shown) {
    if (doomBadge != nullptr)
        doomBadge->setActive(shown);
    if (doomMark != nullptr)
        doomMark->setActive(shown && colourMarks());
}

bool LetterBox::colourMarks() {
    return platform::accessChoice(engine(), platform::AccessChoice::ColourMarks);
}

void LetterBox::start() {
    reset();
}

bool LetterBox::receive(std::string_view message) {
    if (message == "turnOn") {
        turnOn();
    } else if (message == "turnOff") {
        turnOff();
    } else if (message == "startBloop") {
        startBloop();
    } else if (message == "checkpoint") {
        checkpoint();
    } else if (message == "endAnims") {
        endAnims();
    } else {
        return false;
    }
    return true;
}

void LetterBox::onPointerDown(const platform::PointerEvent&) {
    press();
}

void LetterBox::onPointerEnter(const platform::PointerEvent&) {
    dragOnto();
}

void LetterBox::onPointerUp(const platform::PointerEvent&) {
    endPress();
}

}  // namespace plumtrel
