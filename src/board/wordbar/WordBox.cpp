#include "board/wordbar/WordBox.hpp"

#include <utility>  // Required for: std::pair

#include "board/Master.hpp"
#include "board/ScreenPlace.hpp"
#include "platform/core/AccessChoices.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Text.hpp"

namespace plumtrel {

using platform::Ease;

WordBox* WordBox::wordBox = nullptr;

// The end pieces are children of the bar, anchored to its left and right edges and stretched
// to its height, so they follow every change of its size and scale by themselves; placing
// them is setting those anchors.
void WordBox::move() {
    auto place = [](platform::Object* end, float edge) {
        if (end == nullptr)
            return;
        platform::RectTransform& rect = end->makeRect();
        rect.anchorMin = {edge, 0.0f};
        rect.anchorMax = {edge, 1.0f};
        rect.sizeDelta.y = 0.0f;
        end->setAnchoredPosition({0.0f, 0.0f});
    };
    place(lPart, 0.0f);
    place(rPart, 1.0f);
}

void WordBox::turnOn() {
    endScale(1.0f);
    if (rPart != nullptr)
        rPart->setActive(true);
    if (lPart != nullptr)
        lPart->setActive(true);
}

void WordBox::endScale(float scaleValue) {
    if (rPart != nullptr)
        rPart->transform.localScale = {scaleValue, scaleValue, 1.0f};
    if (lPart != nullptr)
        lPart->transform.localScale = {-scaleValue, scaleValue, 1.0f};
}

void WordBox::turnOff() {
    if (rPart != nullptr)
        rPart->setActive(false);
    if (lPart != nullptr)
        lPart->setActive(false);
}

void WordBox::checkEnds() {
    const platform::Vec3 plain = platform::Vec3::one();
    const bool bothPlain = rPart != nullptr && lPart != nullptr &&
                           rPart->transform.localScale == plain &&
                           lPart->transform.localScale == plain;
    if (bothPlain)
        return;
    if (lPart != nullptr)
        lPart->transform.localScale = {-1.0f, 1.0f, 1.0f};
    if (rPart != nullptr)
        rPart->transform.localScale = plain;
}

void WordBox::grow() {
    turnOn();
    resize({textWidth(), barHeight}, 0.15f, Ease::InOutFlash);
    if (wordText != nullptr)
        engine().tweens().alpha(*wordText, 1.0f, 0.25f);
}

void WordBox::shrink() {
    const bool shown = hasText();
    if (wordText != nullptr)
        engine().tweens().alpha(*wordText, shown ? 1.0f : 0.0f, 0.15f);
    resize({textWidth(), shown ? barHeight : 0.0f}, 0.15f, Ease::InOutFlash);
}

void WordBox::Word(bool isWord, int lengthCount) {
    const int verdict = ++verdicts_;
    // Without a label there is nothing to colour or knock, but the verdict still ends: until
    // then the board takes no new word.
    if (wordText == nullptr) {
        startSequence(endVerdictLater(verdict));
        return;
    }
    const bool valid = isWord && lengthCount > 2;
    wordText->color = valid ? correct : wrong;
    showVerdictMark(platform::accessChoice(engine(), platform::AccessChoice::ColourMarks), valid);
    if (valid)
        showRefusal({});
    else
        refuse(lengthCount);
    engine()
        .tweens()
        .punchPosition(wordText->object(), {0.0f, valid ? knock : -knock, 0.0f}, verdictSeconds)
        .setOnComplete([this, verdict] { endVerdict(verdict); });
}

// A single tap checks a one-letter word: that says nothing. In the tutorial its own text says
// why a word was refused.
void WordBox::refuse(int lengthCount) {
    engine().tweens().punchPosition(object(), {shake, 0.0f, 0.0f}, verdictSeconds + 0.1f);
    Master* board = Master::master;
    if (board != nullptr && board->scorePrev != nullptr) {
        board->clearGreen();
        // Gone at once: an empty chip shrinking away would still read as points earned.
        if (platform::Object* chip = board->scorePrev->object().parent()) {
            engine().tweens().stopTarget(chip);
            chip->transform.localScale = {0.0f, 0.0f, 0.0f};
        }
    }
    if (lengthCount < 2 || (board != nullptr && board->tutorialOn))
        return;
    showRefusal(lengthCount > 2 ? notAWord : tooShort);
}

void WordBox::showRefusal(std::string_view reason) {
    if (refusal == nullptr)
        return;
    auto& tweens = engine().tweens();
    tweens.stopTarget(&refusal->object());
    if (reason.empty()) {
        refusal->setAlpha(0.0f);
        return;
    }
    refusal->text = std::string(reason);
    refusal->setAlpha(1.0f);
    tweens.alpha(*refusal, 0.0f, 0.3f).setDelay(refusalSeconds);
}

platform::Sequence WordBox::endVerdictLater(int verdict) {
    co_await platform::wait(verdictSeconds);
    endVerdict(verdict);
}

void WordBox::endVerdict(int verdict) {
    if (verdict == verdicts_)
        reset();
}

void WordBox::dropVerdict() {
    ++verdicts_;
    showVerdictMark(false, false);
    if (wordText != nullptr)
        wordText->color = currColor;
}

void WordBox::showVerdictMark(bool shown, bool valid) {
    for (auto [mark, forValid] : {std::pair{validMark, true}, std::pair{refusedMark, false}}) {
        if (mark == nullptr)
            continue;
        mark->setActive(shown && valid == forValid);
        // On the bar's right end piece, so that even a nine-letter word's mark stays on the
        // screen; the letters leave room there, being narrower than the bar's share for each.
        const float intoEndPiece = mark->rect()->sizeDelta.x * 0.3f;
        mark->setAnchoredPosition({textWidth() * 0.5f + intoEndPiece, 0.0f});
    }
}

void WordBox::reset() {
    showVerdictMark(false, false);
    if (Master* board = Master::master)
        board->resetWord();
    resize({0.0f, 0.0f}, 0.15f, Ease::OutQuad);
    if (wordText != nullptr)
        wordText->color = currColor;
}

void WordBox::backSpace() {
    Master* board = Master::master;
    if (board == nullptr)
        return;
    if (board->boxes.size() > 1) {
        board->undo();
        wordReset();
        resetPos("");
        shrink();
    } else {
        board->resetWord();
        wordReset();
        resetPos("");
    }
}

// "x position 0" is the horizontal centre of the canvas.
void WordBox::wordReset() {
    if (wordText == nullptr)
        return;
    platform::Object& label = wordText->object();
    engine().tweens().moveLocalX(label, centredX(label), 0.25f).setEase(Ease::OutExpo);
}

void WordBox::resetPos(std::string oncomplete) {
    engine()
        .tweens()
        .moveLocalX(object(), centredX(object()), 0.25f)
        .setEase(Ease::OutExpo)
        .setOnUpdate([this](float) { move(); })
        .setOnComplete([this, oncomplete = std::move(oncomplete)] {
            if (!oncomplete.empty())
                object().sendMessage(oncomplete);
        });
}

void WordBox::ScalePunch() {
    if (textWidth() <= 0.0f)
        return;
    engine()
        .tweens()
        .punchScale(object(), {0.15f, 0.0f, 0.0f}, 0.25f)
        .setOnUpdate([this](float) { move(); })
        .setId(punchTweenId);
}

void WordBox::pressed() {
    Master* board = Master::master;
    // While a check is under way the word belongs to the verdict, which clears it itself;
    // clearing it earlier would leave the used tiles without their new letters.
    if (board == nullptr || board->didCheck)
        return;
    board->resetWord();
    shrink();
}

bool WordBox::hasText() const {
    return wordText != nullptr && !wordText->text.empty();
}

float WordBox::textWidth() const {
    return hasText() ? letterWidth * static_cast<float>(wordText->text.size()) : 0.0f;
}

void WordBox::resize(platform::Vec2 size, float seconds, Ease curve) {
    engine().tweens().size(object(), size, seconds).setEase(curve);
}

float WordBox::centredX(const platform::Object& element) const {
    const platform::Screen& screen = engine().screen();
    const platform::Vec2 pivot = screenPlace::pivotOnCanvas(element, screen);
    return screenPlace::anchoredPositionAt(
               element, {screenPlace::canvasCentreX(element, screen), pivot.y}, screen)
        .x;
}

void WordBox::start() {
    wordBox = this;
    if (wordText != nullptr)
        currColor = wordText->color;
    move();
    turnOff();
}

void WordBox::onDestroy() {
    // The verdict and the position tweens call back into this bar.
    engine().tweens().stopTarget(&object());
    if (wordText != nullptr)
        engine().tweens().stopTarget(&wordText->object());
    if (refusal != nullptr)
        engine().tweens().stopTarget(&refusal->object());
    if (wordBox == this)
        wordBox = nullptr;
}

bool WordBox::receive(std::string_view message) {
    if (message == "move") {
        move();
    } else if (message == "turnOn") {
        turnOn();
    } else if (message == "turnOff") {
        turnOff();
    } else if (message == "grow") {
        grow();
    } else if (message == "shrink") {
        shrink();
    } else if (message == "reset") {
        reset();
    } else if (message == "backSpace") {
        backSpace();
    } else if (message == "wordReset") {
        wordReset();
    } else if (message == "ScalePunch") {
        ScalePunch();
    } else if (message == "checkEnds") {
        checkEnds();
    } else {
        return false;
    }
    return true;
}

void WordBox::onPointerDown(const platform::PointerEvent&) {
    pressed();
}

}  // namespace plumtrel
