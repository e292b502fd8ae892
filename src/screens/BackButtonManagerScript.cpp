#include "screens/BackButtonManagerScript.hpp"

#include "commands/GUI_Btns.hpp"
#include "platform/core/AppQuit.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Singleton.hpp"

namespace plumtrel {

BackButtonManagerScript* BackButtonManagerScript::instance = nullptr;

void BackButtonManagerScript::created() {
    platform::claimInstance(instance, *this);
    if (instance == this && object().parent() == nullptr)
        engine().keepAcrossScenes(object());
}

void BackButtonManagerScript::update() {
    if (!engine().input().backPressed())
        return;
    auto* commands = object().get<GUI_Btns>();
    if (showingMenu) {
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

void BackButtonManagerScript::onDestroy() {
    platform::releaseInstance(instance, *this);
}

}  // namespace plumtrel
