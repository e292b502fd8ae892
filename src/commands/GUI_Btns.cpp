#include "commands/GUI_Btns.hpp"

#include "ads/AdScript.hpp"
#include "board/Master.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/io/Log.hpp"
#include "platform/tween/Tweens.hpp"
#include "race/AudioManagerScript.hpp"
#include "race/StatsManagerScript.hpp"
#include "screens/UIManagerScript.hpp"

namespace plumtrel {

namespace {
constexpr float kPunchSeconds = 0.5f;
constexpr double kPressDelay = 0.1;  // the punch shows before the screen moves on
}  // namespace

void GUI_Btns::scaleUp() {
    if (AudioManagerScript::instance != nullptr)
        AudioManagerScript::instance->playClick();
    engine().tweens().punchScale(object(), {0.5f, 0.5f, 0.0f}, kPunchSeconds);
}

void GUI_Btns::scaleDown() {
    engine().tweens().punchScale(object(), {}, kPunchSeconds);
    object().setActive(false);
}

void GUI_Btns::showEndCard() {
    startSequence(punchThenShowEndCard());
}

platform::Sequence GUI_Btns::punchThenShowEndCard() {
    scaleUp();
    co_await platform::wait(kPressDelay);
    if (UIManagerScript* screens = UIManagerScript::instance)
        screens->startTransition(screens->showEndCardAnimation());
}

void GUI_Btns::nextLevel() {
    if (AdScript::Instance != nullptr)
        AdScript::Instance->showInterstitial();
    startSequence(punchThenNextLevel());
}

platform::Sequence GUI_Btns::punchThenNextLevel() {
    scaleUp();
    co_await platform::wait(kPressDelay);
    if (UIManagerScript* screens = UIManagerScript::instance)
        screens->startTransition(screens->nextLevelTransition());
}

void GUI_Btns::restart() {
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
    if (AdScript* ads = AdScript::Instance) {
        ads->coinDouble = false;
        ads->showReward();
    }
}

void GUI_Btns::noVideo() {
    if (StatsManagerScript* stats = StatsManagerScript::instance)
        stats->hideVideo();
    if (Master* board = Master::master)
        board->GameOver();
}

}  // namespace plumtrel
