// The transitions of UIManagerScript between the menu and the settings and skins screens.
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Image.hpp"
#include "progress/PlayerScript.hpp"
#include "screens/UIManagerScript.hpp"
#include "screens/side/ScreenBackdrop.hpp"

namespace plumtrel {
namespace {

constexpr float kZoomedFieldOfView = 1.0f;  // the world behind the screens becomes one colour
constexpr float kZoomSeconds = 1.0f;
constexpr float kFadeSeconds = 0.25f;
constexpr double kOpenSeconds = 0.3;  // the screen fades in once the backdrop is up

int selectedWorldIndex() {
    return PlayerScript::instance != nullptr ? PlayerScript::instance->selectedWorld - 1 : 0;
}

void show(platform::Object* object, bool shown) {
    if (object != nullptr)
        object->setActive(shown);
}

}  // namespace

void UIManagerScript::zoomCamera(float fieldOfView) {
    if (mainCamera != nullptr)
        engine().tweens().fieldOfView(*mainCamera, fieldOfView, kZoomSeconds);
}

void UIManagerScript::dimBackground(float alpha) {
    if (background == nullptr)
        return;
    engine().tweens().alpha(*background, alpha, kFadeSeconds);
    background->raycastTarget = alpha > 0.0f;
}

// The menu fades away under a screen: its buttons and labels, the world pages and the level
// selection, none of which may take a press meant for the screen.
void UIManagerScript::menuGivesWay() {
    newImages();
    hideUIButtons(true);
    fadeOut(menuUI, menuTexts, 0.0f, kFadeSeconds);
    fadeOut(UIElements, textElements, 0.0f, kFadeSeconds);
    if (levelSelectParent != nullptr)
        levelSelectParent->raycastTarget = false;
    if (levelSelect != nullptr)
        engine().tweens().scale(*levelSelect, {}, kFadeSeconds);
}

// The menu comes back as a screen closes: its buttons and the level selection at once, the
// world pages always, even if they were hidden before the screen opened.
void UIManagerScript::menuReturns() {
    show(worldSelectParent, true);  // first: only shown pages join the menu's groups
    newImages();
    hideUIButtons(false);
    if (levelSelectParent != nullptr)
        levelSelectParent->raycastTarget = true;
    if (levelSelect != nullptr)
        engine().tweens().scale(*levelSelect, platform::Vec3::one(), kFadeSeconds);
}

void UIManagerScript::menuLabelsReturn() {
    fadeOut(menuUI, menuTexts, 1.0f, kFadeSeconds);
    fadeOut(UIElements, textElements, 1.0f, kFadeSeconds);
}

platform::Sequence UIManagerScript::settingsTransition() {
    zoomCamera(kZoomedFieldOfView);
    menuGivesWay();
    dimBackground(0.5f);
    show(settingsParent, true);
    if (settingsBackdrop != nullptr)
        settingsBackdrop->show(selectedWorldIndex(), kFadeSeconds);
    co_await platform::wait(kOpenSeconds);
    show(worldSelectParent, false);  // faded: its pages take no drags
    fadeEndcard(settingsUI, settingsText, 1.0f, kFadeSeconds);
    phase.arrive(Phase::SideScreen);
}

platform::Sequence UIManagerScript::settingsHideTransition() {
    zoomCamera(cameraFieldOfView);
    menuReturns();
    dimBackground(0.0f);
    fadeEndcard(settingsUI, settingsText, 0.0f, kFadeSeconds);
    if (settingsBackdrop != nullptr)
        settingsBackdrop->hide(kFadeSeconds);
    co_await platform::wait(kOpenSeconds);
    show(settingsParent, false);
    menuLabelsReturn();
    phase.arrive(Phase::Menu);
}

platform::Sequence UIManagerScript::skinsTransition() {
    zoomCamera(kZoomedFieldOfView);
    skinsOn = true;
    menuGivesWay();
    // No dimming backdrop here: it would dim the preview, which is drawn in the world under
    // the interface. The zoomed world makes the backdrop instead.
    show(skinParent, true);
    co_await platform::wait(kOpenSeconds);
    show(worldSelectParent, false);  // faded: its pages take no drags
    show(skinPreview, true);
    fadeEndcard(skinUI, skinText, 1.0f, kFadeSeconds);
    // The fade lets every button take presses; BUY takes them only when it can be afforded.
    if (PlayerScript* player = PlayerScript::instance) {
        player->updateCoins(0);
        player->updateCurrentSkin(player->selectedSkin);
    }
    phase.arrive(Phase::SideScreen);
}

platform::Sequence UIManagerScript::skinsHideTransition() {
    zoomCamera(cameraFieldOfView);
    skinsOn = false;
    menuReturns();
    fadeEndcard(skinUI, skinText, 0.0f, kFadeSeconds);
    show(skinPreview, false);
    co_await platform::wait(kOpenSeconds);
    show(skinParent, false);
    menuLabelsReturn();
    phase.arrive(Phase::Menu);
}

}  // namespace plumtrel
