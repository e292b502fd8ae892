/*
 * Polls the back key once per update and turns a press into at most one command. With a
 * UIManagerScript alive, its phase gives a BackKey and followPhase carries it out; otherwise the
 * flags alone choose. Either way the commands come from the GUI_Btns on the same object, and
 * without one quitting still works.
 */
#include "screens/BackButtonManagerScript.hpp"

#include "commands/GUI_Btns.hpp"
#include "platform/core/AppQuit.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Singleton.hpp"
#include "screens/UIManagerScript.hpp"

namespace plumtrel {

BackButtonManagerScript* BackButtonManagerScript::instance = nullptr;

void BackButtonManagerScript::created() {
    platform::claimInstance(instance, *this);
    // Tested after the claim, since the instance need not be this component; an object with a
    // parent is not kept.
    if (instance == this && object().parent() == nullptr)
        engine().keepAcrossScenes(object());
}

void BackButtonManagerScript::update() {
    if (!engine().input().backPressed())
        return;
    auto* commands = object().get<GUI_Btns>();
    if (const UIManagerScript* screens = UIManagerScript::instance) {
        followPhase(screens->phase.backKey(), commands);
        return;
    }
    // A scene without screens (the tutorial's) goes by the flags alone.
    if (showingMenu) {
        // The flags are tried in this order and the first one set wins.
        platform::quitApplication(engine());
    } else if (commands == nullptr) {
        return;
    } else if (showingSettings) {
        commands->hideSettings();
    } else if (showingSkins) {
        commands->hideSkins();
    } else if (playingLevel) {
        commands->goBackMenu();
    }
}

// Only the menu at rest quits; during a transition the key does nothing.
void BackButtonManagerScript::followPhase(BackKey key, GUI_Btns* commands) {
    switch (key) {
        case BackKey::Quit:
            platform::quitApplication(engine());
            break;
        case BackKey::CloseScreen:
            // The phase says just that a side screen is open, so the flags pick which; with
            // neither set the press does nothing.
            if (commands != nullptr && showingSettings)
                commands->hideSettings();
            else if (commands != nullptr && showingSkins)
                commands->hideSkins();
            break;
        case BackKey::ToMenu:
            if (commands != nullptr)
                commands->goBackMenu();
            break;
        case BackKey::Nothing:
            break;
    }
}

void BackButtonManagerScript::onDestroy() {
    platform::releaseInstance(instance, *this);
}

}  // namespace plumtrel
