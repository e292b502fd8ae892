/*
 * Answers the game's buttons: a press gives its click or punch, then reaches the board, the ads or
 * the screens. Presses that leave the current screen ask the screens' phase first, and those for
 * the end card, the next level and a restart are also turned away while an earlier press or
 * transition runs. The menu confirmation opens with showMenu and ends in showMenuNo or
 * showMenuYes. The bird power has a cooldown of its own, begun at scene start and again after each
 * use.
 */
#include "commands/GUI_Btns.hpp"

#include "ads/AdScript.hpp"
#include "board/Master.hpp"
#include "commands/HintScript.hpp"
#include "commands/TutorialManagerScript.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/io/Log.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "progress/PlayerScript.hpp"
#include "progress/daily/DailyRace.hpp"
#include "race/BirdPowerButton.hpp"
#include "race/StatsManagerScript.hpp"
#include "race/sound/AudioManagerScript.hpp"
#include "screens/BackButtonManagerScript.hpp"
#include "screens/UIManagerScript.hpp"

namespace plumtrel {

namespace {
constexpr float kPunchSeconds = 0.5f;
constexpr float kPanelSeconds = 0.25f;
constexpr float kBackgroundAlpha = 0.25f;
constexpr double kPressDelay = 0.1;  // the punch shows before the screen moves on
constexpr float kGlowSeconds = 0.15f;

// The glow is the button's third child; with fewer children, or no image on that one, this gives
// null and the callers leave the glow out.
platform::Image* glowImage(platform::Object& button) {
    return button.childCount() > 2 ? button.child(2).get<platform::Image>() : nullptr;
}

// The confirmation opens over a game whose time stands still: its own tweens run on the
// engine's time.
void scaleTo(platform::Object& panel, float scale) {
    panel.engine()
        .tweens()
        .scale(panel, {scale, scale, scale}, kPanelSeconds)
        .setIgnoreTimeScale(true);
}

// The button takes presses only at an alpha of exactly 1, and this switches at once, not at the
// end of the fade: 0 turns it off while it is still visible.
void fadeOwnButton(platform::Object& object, float alpha) {
    if (auto* image = object.get<platform::Image>())
        object.engine().tweens().alpha(*image, alpha, kPanelSeconds).setIgnoreTimeScale(true);
    if (auto* button = object.get<platform::Button>())
        button->interactable = alpha == 1.0f;
}

// Whether the game is where a press of this way belongs.
bool phaseAllows(Way way) {
    // Without the screens no way is allowed, so after a true answer the callers use
    // `UIManagerScript::instance` with no null check of their own.
    const UIManagerScript* screens = UIManagerScript::instance;
    return screens != nullptr && screens->phase.allows(way);
}
}  // namespace

// ---- Bird power -----------------------------------------------------------------------------

void GUI_Btns::start() {
    // The bird power begins on cooldown, so it cannot be used until `timer` has passed once.
    if (object().get<BirdPowerButton>() != nullptr)
        coolDown();
}

void GUI_Btns::coolDown() {
    cooldown = true;
    if (auto* image = object().get<platform::Image>())
        engine().tweens().fill(*image, 1.0f, timer);
    // This wait ends the cooldown, not the fill tween, so a button without an image becomes ready
    // again too.
    startSequence(resetCooldownLater());
}

platform::Sequence GUI_Btns::resetCooldownLater() {
    co_await platform::wait(timer);
    resetCooldown();
}

void GUI_Btns::resetCooldown() {
    // Under the result and the end card the button is faded out: its glow comes back with it.
    const auto* plate = object().get<platform::Image>();
    platform::Image* glow = glowImage(object());
    if (glow != nullptr && (plate == nullptr || plate->alpha() > 0.0f))
        engine().tweens().alpha(*glow, 1.0f, kGlowSeconds);
    cooldown = false;
}

void GUI_Btns::birdPower() {
    if (cooldown)
        return;
    if (platform::Image* glow = glowImage(object()))
        engine().tweens().alpha(*glow, 0.0f, kGlowSeconds);
    if (auto* image = object().get<platform::Image>()) {
        // A tween still running on the image could overwrite the zero; with it stopped, the fill
        // begun in coolDown climbs from empty.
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

void GUI_Btns::hint() {
    scaleUp();
    // The hint logic sits on the button's own object; without it the press only clicks and
    // punches.
    if (HintScript* hint = object().get<HintScript>())
        hint->ask();
}

void GUI_Btns::scaleDown() {
    engine().tweens().punchScale(object(), {}, kPunchSeconds);
    object().setActive(false);
}

void GUI_Btns::showEndCard() {
    if (pressUnderWay() || !phaseAllows(Way::ToEndCard))
        return;
    // The phase changes before the punch's delay, so it already reads as the end card while the
    // button is still moving.
    UIManagerScript::instance->phase.enter(Phase::EndCard, true);
    pressed_ = startSequence(punchThen(&UIManagerScript::showEndCardAnimation));
}

// A second press while the first one's sequence or screen transition runs is the same press.
bool GUI_Btns::pressUnderWay() const {
    const UIManagerScript* screens = UIManagerScript::instance;
    // `pressed_` covers the wait in punchThen, before the screens know of the press;
    // transitionRunning covers what follows.
    return isRunning(pressed_) || (screens != nullptr && screens->transitionRunning());
}

// Takes the transition as a member pointer, so that its sequence is made only after the wait and
// on the screens that exist then. If they are gone by that time, nothing starts.
platform::Sequence GUI_Btns::punchThen(platform::Sequence (UIManagerScript::*transition)()) {
    scaleUp();
    co_await platform::wait(kPressDelay);
    if (UIManagerScript* screens = UIManagerScript::instance)
        screens->startTransition((screens->*transition)());
}

void GUI_Btns::nextLevel() {
    if (pressUnderWay() || !phaseAllows(Way::Next))
        return;
    UIManagerScript::instance->phase.enter(Phase::LevelEntry, true);
    if (AdScript::Instance != nullptr)
        AdScript::Instance->showInterstitial();
    pressed_ = startSequence(punchThen(&UIManagerScript::nextLevelTransition));
}

// Starts its transition within the call, without the wait in punchThen, so it never sets
// `pressed_`; against a second press it relies on transitionRunning and the phase.
void GUI_Btns::restart() {
    if (pressUnderWay() || !phaseAllows(Way::Retry))
        return;
    UIManagerScript::instance->phase.enter(Phase::LevelEntry, true);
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
    // Only the menu at rest starts a level, and only an open one; a press refused leaves
    // START as it was.
    UIManagerScript* screens = UIManagerScript::instance;
    const PlayerScript* player = PlayerScript::instance;
    // The phase check has to stay first: it also rules out null screens, on which
    // transitionRunning is called next. Without a player the level is not checked.
    if (!phaseAllows(Way::Start) || screens->transitionRunning() ||
        (player != nullptr && !player->levelOpen(player->selectedLevel))) {
        return;
    }
    if (AudioManagerScript::instance != nullptr)
        AudioManagerScript::instance->showingSettings = true;  // hides START
    if (!selected)
        return;
    playFromMenu();
}

void GUI_Btns::startDaily() {
    DailyRace* daily = DailyRace::instance;
    UIManagerScript* screens = UIManagerScript::instance;
    if (daily == nullptr || !phaseAllows(Way::Start) || screens->transitionRunning())
        return;
    if (AudioManagerScript::instance != nullptr)
        AudioManagerScript::instance->showingSettings = true;  // hides START
    // The daily race begins before playFromMenu, so it is already set up when startPlay runs.
    daily->begin();
    playFromMenu();
}

// Callers must have passed phaseAllows: startPlay is called at the end without a null check. The
// back button's flags change before that call.
void GUI_Btns::playFromMenu() {
    scaleUp();
    gameStarted = true;
    if (BackButtonManagerScript* back = BackButtonManagerScript::instance) {
        back->showingMenu = false;
        back->playingLevel = true;
    }
    UIManagerScript::instance->startPlay();
}

void GUI_Btns::showMenu() {
    UIManagerScript* screens = UIManagerScript::instance;
    if (!phaseAllows(Way::Confirmation))
        return;
    // The screens keep a way to answer No by the same steps as the No button. The callback holds
    // this button, which must still exist when it is called.
    screens->coverWithConfirmation([this] { showMenuNo(); });
    click();
    fadeOwnButton(object(), 0.0f);
    if (object().childCount() > 0)
        scaleTo(object().child(0), 1.0f);
    fadeBackground(kBackgroundAlpha);
}

// Takes back what showMenu did, so it must run on the same button: it fades that button in again
// and shrinks its first child, the panel.
void GUI_Btns::showMenuNo() {
    if (!phaseAllows(Way::Answer))
        return;
    UIManagerScript::instance->uncover();
    click();
    fadeBackground(0.0f);
    fadeOwnButton(object(), 1.0f);
    if (object().childCount() > 0)
        scaleTo(object().child(0), 0.0f);
}

// Belongs on a button directly inside the panel, since it shrinks its parent. The answer must be
// allowed here and the way to the menu again in toTheMenu.
void GUI_Btns::showMenuYes() {
    if (!phaseAllows(Way::Answer))
        return;
    scaleUp();
    fadeBackground(0.0f);
    if (platform::Object* panel = object().parent())
        scaleTo(*panel, 0.0f);
    toTheMenu();
}

void GUI_Btns::goBackMenu() {
    // Asked here as well as in toTheMenu, so that a refused press gives no click or punch.
    if (!phaseAllows(Way::ToMenu))
        return;
    scaleUp();
    toTheMenu();
}

void GUI_Btns::toTheMenu() {
    if (!phaseAllows(Way::ToMenu))
        return;  // on its way there already, or not in a level: the run's time is taken once
    BackButtonManagerScript* back = BackButtonManagerScript::instance;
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
    engine().tweens().alpha(*background, alpha, kPanelSeconds).setIgnoreTimeScale(true);
    // Switches at once, ahead of the fade: at 0.25 the background catches presses from the start,
    // at 0 it lets them through while still fading.
    background->raycastTarget = alpha > 0.0f;
}

void GUI_Btns::doubleCoins() {
    scaleUp();
    if (AdScript* ads = AdScript::Instance) {
        // Set before the ad is asked for, since this flag is what sets the request apart from the
        // one in yesVideo.
        ads->coinDouble = true;
        ads->showReward();
    }
    engine().log().write("showing reward ad and doubling coins");
    scaleDown();
}

void GUI_Btns::yesVideo() {
    click();
    if (AdScript* ads = AdScript::Instance) {
        // Cleared explicitly, because an earlier doubleCoins may have left it true.
        ads->coinDouble = false;
        ads->showReward();
    }
}

// Turning the video down hides the offer first and then ends the game; either step is left out on
// its own if its instance is missing.
void GUI_Btns::noVideo() {
    click();
    if (StatsManagerScript* stats = StatsManagerScript::instance)
        stats->hideVideo();
    if (Master* board = Master::master)
        board->GameOver();
}

}  // namespace plumtrel
