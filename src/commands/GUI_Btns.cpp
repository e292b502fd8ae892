#include "commands/GUI_Btns.hpp"

#include "ads/AdScript.hpp"
#include "board/Master.hpp"
#include "commands/TutorialManagerScript.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/io/Log.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "race/AudioManagerScript.hpp"
#include "race/BirdPowerButton.hpp"
#include "race/StatsManagerScript.hpp"
#include "screens/BackButtonManagerScript.hpp"
#include "screens/UIManagerScript.hpp"

namespace plumtrel {

bool GUI_Btns::gameStarted = false;

namespace {
constexpr float kPunchSeconds = 0.5f;
constexpr float kPanelSeconds = 0.25f;
constexpr float kBackgroundAlpha = 0.25f;
constexpr double kPressDelay = 0.1;  // the punch shows before the screen moves on
constexpr float kGlowSeconds = 0.15f;

platform::Image* glowImage(platform::Object& button) {
    return button.childCount() > 2 ? button.child(2).get<platform::Image>() : nullptr;
}

void scaleTo(platform::Object& panel, float scale) {
    panel.engine().tweens().scale(panel, {scale, scale, scale}, kPanelSeconds);
}

void fadeOwnButton(platform::Object& object, float alpha) {
    if (auto* image = object.get<platform::Image>())
        object.engine().tweens().alpha(*image, alpha, kPanelSeconds);
    if (auto* button = object.get<platform::Button>())
        button->interactable = alpha == 1.0f;
}
}  // namespace

// ---- Bird power -----------------------------------------------------------------------------

void GUI_Btns::start() {
    if (object().get<BirdPowerButton>() != nullptr)
        coolDown();
}

void GUI_Btns::coolDown() {
    cooldown = true;
    if (auto* image = object().get<platform::Image>())
        engine().tweens().fill(*image, 1.0f, timer);
    startSequence(resetCooldownLater());
}

platform::Sequence GUI_Btns::resetCooldownLater() {
    co_await platform::wait(timer);
    resetCooldown();
}

void GUI_Btns::resetCooldown() {
    if (platform::Image* glow = glowImage(object()))
        engine().tweens().alpha(*glow, 1.0f, kGlowSeconds);
    cooldown = false;
}

void GUI_Btns::birdPower() {
    if (cooldown)
        return;
    if (platform::Image* glow = glowImage(object()))
        engine().tweens().alpha(*glow, 0.0f, kGlowSeconds);
    if (auto* image = object().get<platform::Image>()) {
        engine().tweens().stopTarget(image);
        image->fillAmount = 0.0f;
    }
    scaleUp();
    if (Master::master != nullptr)
        Master::master->GUIstuff("birdPower");
    coolDown();
}

// ---- Presses -------------------------------------------------------------------------------

void GUI_Btns::scaleUp() {
    click();
    engine().tweens().punchScale(object(), {0.5f, 0.5f, 0.0f}, kPunchSeconds);
}

void GUI_Btns::click() {
    if (AudioManagerScript::instance != nullptr)
        AudioManagerScript::instance->playClick();
}

void GUI_Btns::check() {
    scaleUp();
    if (Master::master != nullptr)
        Master::master->GUIstuff("check");
}

void GUI_Btns::reshuffle() {
    scaleUp();
    Master* board = Master::master;
    // A shuffle refused while a tutorial step runs leaves the finger's letters in place.
    if (board == nullptr || !board->newLettersButton())
        return;
    if (board->tutorialOn && TutorialManagerScript::instance != nullptr)
        TutorialManagerScript::instance->stopMovingFinger();
}

void GUI_Btns::scaleDown() {
    engine().tweens().punchScale(object(), {}, kPunchSeconds);
    object().setActive(false);
}

void GUI_Btns::showEndCard() {
    if (pressUnderWay())
        return;
    pressed_ = startSequence(punchThen(&UIManagerScript::showEndCardAnimation));
}

// A second press while the first one's sequence or screen transition runs is the same press.
bool GUI_Btns::pressUnderWay() const {
    const UIManagerScript* screens = UIManagerScript::instance;
    return isRunning(pressed_) || (screens != nullptr && screens->transitionRunning());
}

platform::Sequence GUI_Btns::punchThen(platform::Sequence (UIManagerScript::*transition)()) {
    scaleUp();
    co_await platform::wait(kPressDelay);
    if (UIManagerScript* screens = UIManagerScript::instance)
        screens->startTransition((screens->*transition)());
}

void GUI_Btns::nextLevel() {
    if (pressUnderWay())
        return;
    if (AdScript::Instance != nullptr)
        AdScript::Instance->showInterstitial();
    pressed_ = startSequence(punchThen(&UIManagerScript::nextLevelTransition));
}

void GUI_Btns::restart() {
    if (pressUnderWay())
        return;
    engine().log().write("restart");
    scaleUp();
    if (AdScript::Instance != nullptr)
        AdScript::Instance->showInterstitial();
    if (UIManagerScript* screens = UIManagerScript::instance)
        screens->startTransition(screens->restartTransition());
}

void GUI_Btns::skip() {
    scaleUp();
    if (UIManagerScript* screens = UIManagerScript::instance)
        screens->timerSkip = true;
}

void GUI_Btns::startSelected() {
    if (AudioManagerScript::instance != nullptr)
        AudioManagerScript::instance->showingSettings = true;  // hides START
    UIManagerScript* screens = UIManagerScript::instance;
    if (!selected || screens == nullptr || screens->transitionRunning())
        return;
    scaleUp();
    gameStarted = true;
    if (BackButtonManagerScript* back = BackButtonManagerScript::instance) {
        back->showingMenu = false;
        back->playingLevel = true;
    }
    screens->startPlay();
}

void GUI_Btns::showMenu() {
    click();
    fadeOwnButton(object(), 0.0f);
    if (object().childCount() > 0)
        scaleTo(object().child(0), 1.0f);
    fadeBackground(kBackgroundAlpha);
}

void GUI_Btns::showMenuNo() {
    click();
    fadeBackground(0.0f);
    fadeOwnButton(object(), 1.0f);
    if (object().childCount() > 0)
        scaleTo(object().child(0), 0.0f);
}

void GUI_Btns::showMenuYes() {
    scaleUp();
    fadeBackground(0.0f);
    if (platform::Object* panel = object().parent())
        scaleTo(*panel, 0.0f);
    toTheMenu();
}

void GUI_Btns::goBackMenu() {
    scaleUp();
    toTheMenu();
}

void GUI_Btns::toTheMenu() {
    BackButtonManagerScript* back = BackButtonManagerScript::instance;
    if (back != nullptr && back->showingMenu)
        return;  // on its way there already: the run's time is taken once
    if (StatsManagerScript::instance != nullptr)
        StatsManagerScript::instance->UpdateTime(false);
    if (Master::master != nullptr)
        Master::master->GUIstuff("menu");
    if (back != nullptr) {
        back->showingMenu = true;
        back->playingLevel = false;
    }
}

void GUI_Btns::fadeBackground(float alpha) {
    if (background == nullptr)
        return;
    engine().tweens().alpha(*background, alpha, kPanelSeconds);
    background->raycastTarget = alpha > 0.0f;
}

void GUI_Btns::doubleCoins() {
    scaleUp();
    if (AdScript* ads = AdScript::Instance) {
        ads->coinDouble = true;
        ads->showReward();
    }
    engine().log().write("showing reward ad and doubling coins");
    scaleDown();
}

void GUI_Btns::yesVideo() {
    click();
    if (AdScript* ads = AdScript::Instance) {
        ads->coinDouble = false;
        ads->showReward();
    }
}

void GUI_Btns::noVideo() {
    click();
    if (StatsManagerScript* stats = StatsManagerScript::instance)
        stats->hideVideo();
    if (Master* board = Master::master)
        board->GameOver();
}

}  // namespace plumtrel
