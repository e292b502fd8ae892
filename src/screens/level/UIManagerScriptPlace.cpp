// The screen manager's time count-up on the result panel of a won level.
#include <algorithm>  // Required for: std::min
#include <array>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "race/ClockFormat.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/StatsManagerScript.hpp"
#include "race/TimeBands.hpp"
#include "screens/ScreenSteps.hpp"
#include "screens/UIManagerScript.hpp"
#include "screens/level/EndcardScript.hpp"

namespace plumtrel {

namespace {

constexpr float kFrameFade = 0.25f;   // seconds in which the count-up's parts come and go
constexpr float kMarkedBand = 0.45f;  // a passed band's marker while the count runs
constexpr float kBandPop = 1.25f;     // the scale a marker and the count pop to
constexpr float kPopSeconds = 0.15f;
constexpr float kPopBackDelay = 0.075f;
constexpr std::array<float, kBeyondTheBands> kSliderOfBand = {0.0f, 0.5f, 1.0f};

// The band of a time on the level being played, kBeyondTheBands past the last one.
int bandOf(float time) {
    const LevelManagerScript* course = LevelManagerScript::instance;
    if (course == nullptr || course->currentWorld < 0 ||
        course->currentWorld >= static_cast<int>(course->allWorlds.size())) {
        return kBeyondTheBands;
    }
    const auto& world = course->allWorlds[static_cast<std::size_t>(course->currentWorld)];
    return timeBand(world, course->currentLevel, time);
}

// The clock left, stopped at the goal in the pass that ranked the stars by it.
float clockLeft() {
    return StatsManagerScript::instance != nullptr ? StatsManagerScript::instance->timer : 0.0f;
}

platform::Image* bandImage(platform::Object* marker) {
    return marker != nullptr ? marker->get<platform::Image>() : nullptr;
}

// A marker's icon and label, shown while the count-up is.
std::array<platform::Graphic*, 2> iconAndLabel(platform::Object& marker) {
    return {marker.childCount() > 0 ? marker.child(0).get<platform::Image>() : nullptr,
            marker.childCount() > 1 ? marker.child(1).get<platform::Text>() : nullptr};
}

// Up to `kBandPop` and back, as a band is passed or the count lands.
void pop(platform::Tweens& tweens, platform::Object& object) {
    tweens.scale(object, platform::Vec3{kBandPop, kBandPop, kBandPop}, kPopSeconds)
        .setEase(platform::Ease::InOutFlash);
    tweens.scale(object, platform::Vec3{1, 1, 1}, kPopSeconds)
        .setEase(platform::Ease::InOutFlash)
        .setDelay(kPopBackDelay);
}

}  // namespace

platform::Sequence UIManagerScript::showPlace() {
    platform::Tweens& tweens = engine().tweens();
    for (std::size_t band = 0; band < birdObjects.size() && band < kBeyondTheBands; ++band) {
        if (platform::Image* image = bandImage(birdObjects[band]))
            tweens.color(*image, incompleteColor, 0.0f);
    }
    if (resultCapsule != nullptr) {
        tweens.color(*resultCapsule, completeColor, 0.25f);
        tweens.alpha(*resultCapsule, 0.5f, 0.25f);
    }
    co_await platform::wait(0.15);

    const float counted = clockLeft();
    // On the component itself, so that its destruction stops the count.
    tweens.value(this, 0.0f, counted, timerDuration, [this](float shown) { timerTemp = shown; })
        .setEase(platform::Ease::InOutQuint);
    timerTemp = 0.0f;
    timerGoing = true;
    setText(yourTime, tenthsOfSeconds(timerTemp) + "<size=75>SECS</size>");
    for (platform::Text* label : {yourTime, yourTime2, yourTimeTitle}) {
        if (label != nullptr)
            tweens.alpha(*label, 1.0f, 0.25f);
    }
    co_await platform::wait(timerDuration);

    timerGoing = false;
    // The read-outs land on the clock left itself, whatever the last frame's count showed.
    setText(yourTime, tenthsOfSeconds(counted));
    setText(yourTime2, tenthsOfSeconds(counted));
    const int band = bandOf(counted);
    if (band < kBeyondTheBands && static_cast<std::size_t>(band) < birdObjects.size()) {
        platform::Object& marker = *birdObjects[static_cast<std::size_t>(band)];
        // The count's last frame may have just marked the band: the landing's mark replaces it.
        tweens.stopTarget(&marker);
        if (platform::Image* image = bandImage(&marker)) {
            tweens.color(*image, completeColor, 0.15f).setEase(platform::Ease::InOutFlash);
            tweens.alpha(*image, 0.5f, 0.15f).setEase(platform::Ease::InOutFlash);
        }
        pop(tweens, marker);
    }
    if (yourTime != nullptr) {
        tweens.scale(yourTime->object(), platform::Vec3{kBandPop, kBandPop, kBandPop}, kPopSeconds)
            .setEase(platform::Ease::InOutFlash);
    }
    co_await platform::wait(0.075);

    if (yourTime != nullptr) {
        tweens.scale(yourTime->object(), platform::Vec3{1, 1, 1}, kPopSeconds)
            .setEase(platform::Ease::InOutFlash);
    }
    co_await platform::wait(0.25);

    const bool completed =
        EndcardScript::instance != nullptr && EndcardScript::instance->stars != 0;
    platform::Object* offered = completed ? resultNextButton : resultRetryButton;
    platform::Object* offeredText = completed ? resultNextText : resultRetryText;
    show(offered, true);
    enableButtonOf(offeredText != nullptr ? offeredText->get<platform::Text>() : nullptr);
    show(completed ? resultRetryButton : resultNextButton, false);
}

void UIManagerScript::readOutCount() {
    setText(yourTime, tenthsOfSeconds(timerTemp));
    setText(yourTime2, tenthsOfSeconds(timerTemp));
    const int band = bandOf(timerTemp);
    if (band < kBeyondTheBands) {
        markPassedBand(band);
        return;
    }
    // Past the last band: no band is lit and the count fades, for as long as it stays there.
    platform::Tweens& tweens = engine().tweens();
    for (std::size_t i = std::min<std::size_t>(birdObjects.size(), kBeyondTheBands); i-- > 0;) {
        if (platform::Image* image = bandImage(birdObjects[i]))
            tweens.alpha(*image, 0.0f, 0.25f);
    }
    if (resultCapsule != nullptr) {
        tweens.color(*resultCapsule, incompleteColor, 0.25f);
        tweens.alpha(*resultCapsule, 0.85f, 0.25f);
    }
    if (yourTime != nullptr)
        tweens.alpha(*yourTime, 0.0f, 0.25f);
}

void UIManagerScript::markPassedBand(int band) {
    if (static_cast<std::size_t>(band) >= birdObjects.size())
        return;
    platform::Image* passed = bandImage(birdObjects[static_cast<std::size_t>(band)]);
    if (passed == nullptr || passed->alpha() != 0.0f)
        return;  // marked already
    platform::Tweens& tweens = engine().tweens();
    for (std::size_t i = 0; i < birdObjects.size() && i < kBeyondTheBands; ++i) {
        if (platform::Image* image = bandImage(birdObjects[i]))
            tweens.alpha(*image, static_cast<int>(i) == band ? kMarkedBand : 0.0f, 0.25f);
    }
    if (yourTimeSlider != nullptr)
        tweens.sliderValue(*yourTimeSlider, kSliderOfBand[static_cast<std::size_t>(band)], 0.25f);
    pop(tweens, *birdObjects[static_cast<std::size_t>(band)]);
}

void UIManagerScript::startCountUp() {
    stopSequence(countUp_);
    if (yourTimeSlider != nullptr)
        yourTimeSlider->value = 0.0f;
    std::vector<platform::Graphic*> shown = countUpFrame;
    for (platform::Object* marker : birdObjects) {
        for (platform::Graphic* part : iconAndLabel(*marker))
            shown.push_back(part);
    }
    for (platform::Graphic* part : shown) {
        if (part != nullptr)
            engine().tweens().alpha(*part, 1.0f, kFrameFade);
    }
    countUp_ = startSequence(showPlace());
}

void UIManagerScript::stopCountUp() {
    stopSequence(countUp_);
    timerGoing = false;
    platform::Tweens& tweens = engine().tweens();
    tweens.stopTarget(this);
    if (yourTimeSlider != nullptr)
        tweens.stopTarget(yourTimeSlider);
    // A marker or the count stopped in the middle of its pop stands at its own size again.
    std::vector<platform::Object*> popped = birdObjects;
    if (yourTime != nullptr)
        popped.push_back(&yourTime->object());
    for (platform::Object* object : popped) {
        tweens.stopTarget(object);
        object->transform.localScale = platform::Vec3{1, 1, 1};
    }
    hideCountUp();
}

void UIManagerScript::hideCountUp() {
    platform::Tweens& tweens = engine().tweens();
    std::vector<platform::Graphic*> parts = readOutsAndFrame();
    for (platform::Object* marker : birdObjects) {
        parts.push_back(bandImage(marker));
        for (platform::Graphic* part : iconAndLabel(*marker))
            parts.push_back(part);
    }
    for (platform::Graphic* part : parts) {
        if (part != nullptr)
            tweens.alpha(*part, 0.0f, kFrameFade);
    }
}

void UIManagerScript::takeCountUpAway() {
    platform::Tweens& tweens = engine().tweens();
    for (std::size_t i = 0; i < birdObjects.size(); ++i) {
        for (platform::Graphic* part : iconAndLabel(*birdObjects[i])) {
            if (part != nullptr) {
                tweens.alpha(*part, 0.0f, 0.1f)
                    .setDelay(static_cast<float>(i) * 0.05f)
                    .setEase(platform::Ease::InOutQuad);
            }
        }
    }
    for (platform::Graphic* part : readOutsAndFrame()) {
        if (part != nullptr)
            tweens.alpha(*part, 0.0f, kFrameFade);
    }
}

std::vector<platform::Graphic*> UIManagerScript::readOutsAndFrame() const {
    std::vector<platform::Graphic*> parts = countUpFrame;
    parts.insert(parts.end(), {resultCapsule, yourTime, yourTime2, yourTimeTitle});
    return parts;
}

void UIManagerScript::enableButtonOf(platform::Text* label) {
    if (label == nullptr)
        return;
    engine().tweens().alpha(*label, 1.0f, 0.25f);
    if (platform::Object* holder = label->object().parent()) {
        if (auto* button = holder->get<platform::Button>())
            button->interactable = true;
        if (auto* image = holder->get<platform::Image>())
            image->raycastTarget = true;
    }
}

}  // namespace plumtrel
