#include "screens/UIManagerScript.hpp"

#include "board/Master.hpp"
#include "board/ShuffleButtonScript.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiLine.hpp"
#include "platform/world/Animator.hpp"
#include "platform/world/Rigidbody.hpp"
#include "race/AudioManagerScript.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/StatsManagerScript.hpp"
#include "race/WorldManagerScript.hpp"
#include "screens/EndcardScript.hpp"

namespace plumtrel {

UIManagerScript* UIManagerScript::instance = nullptr;

void UIManagerScript::toggleObjects(bool) {}

platform::Sequence UIManagerScript::menuTransition() {
    co_return;
}

void UIManagerScript::fadeEndcard(const std::vector<platform::Image*>& images,
                                  const std::vector<platform::Text*>& texts, float fade,
                                  float duration) {
    platform::Tweens& tweens = engine().tweens();
    for (platform::Image* image : images) {
        tweens.alpha(*image, fade, duration);
        if (auto* button = image->object().get<platform::Button>()) {
            bool shown = fade == 1.0f;
            button->interactable = shown;
            image->raycastTarget = shown;
        }
    }
    for (platform::Text* text : texts)
        tweens.alpha(*text, fade, duration);
}

platform::Sequence UIManagerScript::startLevel() {
    Master* board = Master::master;
    LevelManagerScript* course = LevelManagerScript::instance;
    if (menuAnim != nullptr)
        menuAnim->setTrigger("Flap");
    if (AudioManagerScript::instance != nullptr)
        AudioManagerScript::instance->playFlap();
    if (course != nullptr) {
        course->velocity = 1.1f;
        course->startMoving();
    }
    fadeEndcard(gamebuttons, gameTexts, 1.0f, 0.25f);
    if (board != nullptr)
        board->levelStarted = true;
    if (menuButton != nullptr) {
        if (auto* button = menuButton->get<platform::Button>())
            button->interactable = true;
        if (auto* image = menuButton->get<platform::Image>())
            engine().tweens().alpha(*image, 1.0f, 0.25f);
    }
    toggleObjects(false);
    if (statsBar != nullptr)
        statsBar->value = 0.0f;
    if (StatsManagerScript* stats = StatsManagerScript::instance) {
        stats->UpdateTime(true);
        stats->resetStats();
    }
    if (ShuffleButtonScript::instance != nullptr)
        ShuffleButtonScript::instance->timerStart();
    if (board != nullptr)
        board->startedLevel = true;
    if (WorldManagerScript* scenery = WorldManagerScript::instance) {
        startSequence(scenery->makeWorlds(), *scenery);
    }
    if (course != nullptr)
        course->initLevels();
    co_await platform::nextFrame();
}

platform::Sequence UIManagerScript::finishLevel() {
    Master* board = Master::master;
    StatsManagerScript* stats = StatsManagerScript::instance;
    if (board != nullptr) {
        board->startedLevel = false;
        if (board->bonusPreview != nullptr)
            board->bonusPreview->text.clear();
        board->stopMultiply();
    }
    if (stats != nullptr)
        stats->hideVideo();
    if (lineRenderer != nullptr)
        lineRenderer->points.clear();
    if (ShuffleButtonScript::instance != nullptr)
        ShuffleButtonScript::instance->timerStop();
    if (stats != nullptr) {
        stats->UpdateTime(false);
        stats->UpdateAverage();
    }
    if (AudioManagerScript::instance != nullptr)
        AudioManagerScript::instance->switchSongs(true);
    if (board != nullptr)
        board->levelStarted = false;
    bool completed = EndcardScript::instance != nullptr && EndcardScript::instance->stars != 0;
    if (!completed)
        co_return;
    if (LevelManagerScript::instance != nullptr)
        LevelManagerScript::instance->finish();
    co_await platform::wait(2.0);
    if (board != nullptr && board->worldCam != nullptr) {
        if (auto* body = board->worldCam->get<platform::Rigidbody>()) {
            body->velocity = platform::Vec3::forward() * 3.1f;
        }
    }
}

void UIManagerScript::created() {
    platform::claimInstance(instance, *this);
}

void UIManagerScript::onDestroy() {
    platform::releaseInstance(instance, *this);
}

}  // namespace plumtrel
