// The menu's selection: the level list, the world pages and the start button follow the
// selected level, and the menu takes the colours of its world.
#include <algorithm>  // Required for: std::clamp
#include <string>

#include "board/TextCase.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PageView.hpp"
#include "platform/ui/Text.hpp"
#include "platform/world/Camera.hpp"
#include "progress/PlayerScript.hpp"
#include "progress/StartControl.hpp"
#include "progress/levels/Example02Scene.hpp"
#include "progress/levels/Example02ScrollView.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/LevelNumbering.hpp"
#include "race/sound/AudioManagerScript.hpp"

namespace plumtrel {

namespace {

constexpr float kStartFade = 0.25f;
constexpr float kLightSeconds = 1.0f;

// Without an audio manager, no menu screen counts as open.
bool menuScreenUp() {
    return AudioManagerScript::instance != nullptr && AudioManagerScript::instance->showingSettings;
}

// Worlds count from 1 and pages from 0, so world 3 is page 2. A view that is not set is skipped.
void goToWorldPage(platform::PageView* pages, int world) {
    if (pages != nullptr)
        pages->goToPage(world - 1);
}

}  // namespace

void PlayerScript::subscribeToSelection() {
    // update() announces no selection until this handler is set.
    OnVariableChange = [this](int newVal) { VariableChangeHandler(newVal); };
    updateWorlds();
    if (Example02Scene* list = Example02Scene::instance)
        list->makeCells(1);
}

void PlayerScript::update() {
    if (engine().input().developmentKeyPressed(platform::Key::B))
        changeWorld();
    // temp_selectedLevel starts at 0 and selectedLevel at 1, so the starting selection is
    // announced as well. The new value is noted before the call, so if the handler changes the
    // selection again, the next update announces that too.
    if (selectedLevel != temp_selectedLevel && OnVariableChange) {
        temp_selectedLevel = selectedLevel;
        OnVariableChange(selectedLevel);
    }
    if (Example02ScrollView::isDragging || menuScreenUp()) {
        stopSequence(pendingStart_);  // START waits for the rest that ends this
        // showStart clears startShown_, so the fade-out begins once and is not restarted on every
        // frame of a drag.
        if (startShown_)
            showStart(false, kStartFade);
        return;
    }
    // With highestLevel 4, level 5 can be started and level 6 cannot. The touch check stops new
    // waits once START is on show, and the isRunning check keeps a wait in progress from being
    // started again on each frame.
    if (selectedLevel <= highestLevel + 1 && !startCatchesTouches() && !StartControl::gameStarted &&
        !isRunning(pendingStart_)) {
        pendingStart_ = startSequence(changeStartLater());
    }
}

platform::Sequence PlayerScript::changeStartLater() {
    // Only this sequence waits; update() keeps running and can stop it through pendingStart_ when
    // a drag begins.
    co_await platform::wait(kStartDelay);
    changeStart();
}

void PlayerScript::changeStart() {
    // The list may have been dragged again, or play started, while this waited.
    if (selectedLevel > highestLevel + 1 || menuScreenUp() || Example02ScrollView::isDragging ||
        StartControl::gameStarted) {
        return;
    }
    // A START that was greyed and then hidden still has the inactive colour, because
    // VariableChangeHandler gives the active one only to a START on show.
    if (startButton != nullptr)
        engine().tweens().color(*startButton, active, kStartFade);
    showStart(true, kStartFade);
}

void PlayerScript::VariableChangeHandler(int newVal) {
    // At least 1, so the clamp below has a valid range even when no worlds are configured. With 4
    // worlds, a level that belongs to world 6 selects world 4.
    const int lastWorld = std::max(1, static_cast<int>(allWorlds.size()));
    const int w = std::clamp(worldOfLevel(newVal), 1, lastWorld);
    goToWorldPage(rectParent, w);
    goToWorldPage(worldRectParent, w);
    // Must be set before changeLights, which reads the colours of selectedWorld.
    selectedWorld = w;
    changeLights();
    if (startButton == nullptr)
        return;
    platform::Tweens& tweens = engine().tweens();
    if (newVal > highestLevel + 1) {
        // Greyed with its label, as after a press on the level: a drag had faded both out.
        tweens.color(*startButton, inactive, kStartFade);
        fadeStartLabels(1.0f, kStartFade);
        // A greyed START counts as shown, so the next drag fades it out and a playable selection
        // recolours it straight away.
        startShown_ = true;
        startButton->raycastTarget = false;
        if (auto* button = startButton->object().get<platform::Button>())
            button->interactable = false;
    } else if (startShown_) {
        // A START on show takes the playable level at once; a hidden one waits for changeStart.
        tweens.color(*startButton, active, kStartFade);
        startButton->raycastTarget = true;
        if (auto* button = startButton->object().get<platform::Button>())
            button->interactable = true;
    }
}

void PlayerScript::showStart(bool shown, float seconds) {
    // Set before the button check, so update() sees the new state even when there is no button.
    startShown_ = shown;
    if (startButton == nullptr)
        return;
    platform::Tweens& tweens = engine().tweens();
    tweens.alpha(*startButton, shown ? 1.0f : 0.0f, seconds);
    fadeStartLabels(shown ? 1.0f : 0.0f, seconds);
    // Takes effect at once, not at the end of the fade: a START that is fading out no longer takes
    // presses.
    startButton->raycastTarget = shown;
    if (auto* button = startButton->object().get<platform::Button>())
        button->interactable = shown;
}

// Needs startButton to be set; both callers check it first.
void PlayerScript::fadeStartLabels(float alpha, float seconds) {
    for (platform::Text* label : startButton->object().getAllInChildren<platform::Text>(true))
        engine().tweens().alpha(*label, alpha, seconds);
}

// The raycast flag doubles as the sign that START is ready for a press, so code that shows or
// greys the button has to keep it in step with `interactable`.
bool PlayerScript::startCatchesTouches() const {
    return startButton != nullptr && startButton->raycastTarget;
}

void PlayerScript::updateCurrentWorld(int index) {
    const int lastWorld = std::max(1, static_cast<int>(allWorlds.size()));
    selectedWorld = std::clamp(index, 1, lastWorld);
    // Snaps to the first level of the world: with 10 levels per world, world 3 gives 30 - 9 = 21.
    // selectedLevel is not set here.
    if (Example02ScrollView* list = Example02ScrollView::instance)
        list->snapToNewIndex(selectedWorld * kLevelsPerWorld - (kLevelsPerWorld - 1));
    changeLights();
}

// Works from selectedWorld alone and leaves selectedLevel as it is.
void PlayerScript::changeWorld() {
    goToWorldPage(rectParent, selectedWorld);
    goToWorldPage(worldRectParent, selectedWorld);
    changeLights();
}

void PlayerScript::changeLights() {
    if (!allWorlds.empty()) {
        const int last = static_cast<int>(allWorlds.size()) - 1;
        // Clamped here because selectedWorld may come straight from a WorldReached event, which is
        // not checked against allWorlds. World 0 takes the first record and a world past the end
        // takes the last.
        const oneWorld& record =
            allWorlds[static_cast<std::size_t>(std::clamp(selectedWorld - 1, 0, last))];
        platform::Tweens& tweens = engine().tweens();
        if (world != nullptr)
            tweens.lightColor(*world, record.light, kLightSeconds)
                .setEase(platform::Ease::InOutQuad);
        if (bokeh != nullptr) {
            // The backdrop's alpha belongs to the screens' fades; the world gives its hue.
            tweens.color(*bokeh, record.bokeh.withAlpha(bokeh->color.a), kLightSeconds)
                .setEase(platform::Ease::InOutQuad);
        }
    }
    // The floor follows the sky's ground colour, so the sky recolours it too.
    if (LevelManagerScript* course = LevelManagerScript::instance)
        course->changeSky(selectedWorld);
}

void PlayerScript::updateWorlds() {
    if (worldParent == nullptr)
        return;
    // Pages and worlds are paired by index up to the shorter of the two; pages left over keep
    // their text.
    for (std::size_t i = 0; i < allWorlds.size() && i < worldParent->childCount(); ++i) {
        platform::Object& page = worldParent->child(i);
        // The page's first child is the card, whose child 1 holds the number and child 2, if there
        // is one, the name. A page built otherwise is skipped.
        if (page.childCount() == 0 || page.child(0).childCount() < 2)
            continue;
        platform::Object& card = page.child(0);
        if (auto* label = card.child(1).get<platform::Text>())
            label->text = "WORLD " + std::to_string(allWorlds[i].worldID);
        if (card.childCount() > 2) {
            if (auto* name = card.child(2).get<platform::Text>())
                name->text = upperCase(allWorlds[i].worldName);
        }
    }
}

}  // namespace plumtrel
