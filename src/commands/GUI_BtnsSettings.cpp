// The handlers of the settings and skins screens' buttons.
#include "board/dictionary/SafeDictionary.hpp"
#include "commands/GUI_Btns.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/io/DataFolder.hpp"
#include "platform/io/LinkOpener.hpp"
#include "platform/io/Log.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "progress/PlayerScript.hpp"
#include "progress/skins/SkinManagerScript.hpp"
#include "race/sound/AudioManagerScript.hpp"
#include "screens/BackButtonManagerScript.hpp"
#include "screens/UIManagerScript.hpp"

namespace plumtrel {
namespace {

constexpr float kPanelSeconds = 0.25f;
constexpr float kDeleteOpenSeconds = 0.75f;
constexpr float kDeleteCoverSeconds = 25.0f;  // the panel stays nearly opaque until the scene goes
constexpr double kStartAgainDelay = 1.0;

template <class T>
T* childOf(platform::Object* holder, std::size_t index) {
    if (holder == nullptr || holder->childCount() <= index)
        return nullptr;
    return holder->child(index).get<T>();
}

platform::Object* childObject(platform::Object* holder, std::size_t index) {
    return holder != nullptr && holder->childCount() > index ? &holder->child(index) : nullptr;
}

// The delete-progress panel, found from the panel object: its image, its title (first child)
// and its two answers (under its second child, yes first), each with its label first.
struct DeletePanel {
    platform::Image* image;
    platform::Text* title;
    platform::Object* yes;
    platform::Object* no;

    explicit DeletePanel(platform::Object* panel)
        : image(panel != nullptr ? panel->get<platform::Image>() : nullptr),
          title(childOf<platform::Text>(panel, 0)),
          yes(childObject(childObject(panel, 1), 0)),
          no(childObject(childObject(panel, 1), 1)) {}

    // The parts that fade, each with the alpha's duration.
    void fade(platform::Tweens& tweens, float alpha, float seconds, float imageSeconds) {
        for (platform::Text* label :
             {title, childOf<platform::Text>(yes, 0), childOf<platform::Text>(no, 0)}) {
            if (label != nullptr)
                tweens.alpha(*label, alpha, seconds);
        }
        if (image != nullptr)
            tweens.alpha(*image, alpha, imageSeconds);
    }

    // A hidden panel's answers take no presses: an unseen YES must not delete the progress.
    // An open panel catches the presses meant for the buttons under it.
    void answer(bool open) {
        if (image != nullptr)
            image->raycastTarget = open;
        for (platform::Object* button : {yes, no}) {
            if (button == nullptr)
                continue;
            if (auto* press = button->get<platform::Button>())
                press->interactable = open;
            if (auto* hit = button->get<platform::Image>())
                hit->raycastTarget = open;
        }
    }
};

platform::Object* panelAboveAnswer(platform::Object& answer) {
    return answer.parent() != nullptr ? answer.parent()->parent() : nullptr;
}

void setShowingSettings(bool showing) {
    if (AudioManagerScript* audio = AudioManagerScript::instance)
        audio->showingSettings = showing;
}

// Opens or closes the settings or the skins over the menu. Only the menu at rest opens one and
// only a screen at rest closes; the flags follow only a transition that really started: a
// press while another runs changes no screen and leaves START as it was, and a back key that
// believed the menu in front would quit the game from under the screen.
void switchSideScreen(platform::Sequence (UIManagerScript::*transition)(),
                      bool BackButtonManagerScript::*screen, bool showing) {
    UIManagerScript* screens = UIManagerScript::instance;
    if (screens == nullptr || !screens->phase.allows(showing ? Way::OpenScreen : Way::CloseScreen))
        return;
    if (!screens->startTransition((screens->*transition)()))
        return;
    screens->phase.enter(showing ? Phase::SideScreen : Phase::Menu, true);
    setShowingSettings(showing);
    if (BackButtonManagerScript* back = BackButtonManagerScript::instance) {
        back->*screen = showing;
        back->showingMenu = !showing;
    }
}

}  // namespace

void GUI_Btns::settings() {
    scaleUp();
    switchSideScreen(&UIManagerScript::settingsTransition,
                     &BackButtonManagerScript::showingSettings, true);
}

void GUI_Btns::hideSettings() {
    scaleUp();
    switchSideScreen(&UIManagerScript::settingsHideTransition,
                     &BackButtonManagerScript::showingSettings, false);
}

void GUI_Btns::skins() {
    scaleUp();
    switchSideScreen(&UIManagerScript::skinsTransition, &BackButtonManagerScript::showingSkins,
                     true);
}

void GUI_Btns::hideSkins() {
    scaleUp();
    switchSideScreen(&UIManagerScript::skinsHideTransition, &BackButtonManagerScript::showingSkins,
                     false);
}

void GUI_Btns::buySkins() {
    scaleUp();
    if (SkinManagerScript* skins = SkinManagerScript::instance)
        skins->buySkin();
}

void GUI_Btns::mute() {
    scaleUp();
    if (AudioManagerScript* audio = AudioManagerScript::instance)
        audio->toggleMute();
}

void GUI_Btns::twitter() {
    openLink();
}

void GUI_Btns::discord() {
    openLink();
}

void GUI_Btns::openLink() {
    scaleUp();
    engine().links().open(link);
}

void GUI_Btns::dictionary() {
    scaleUp();
    const bool on = SafeDictionary::toggle(engine().settings());
    engine().log().write(std::string("Safe Dictionary ") + (on ? "on" : "off"));
}

void GUI_Btns::debug() {
    click();
    if (platform::Object* panel = childObject(&object(), 0))
        engine().tweens().scale(*panel, platform::Vec3::one(), kPanelSeconds);
}

void GUI_Btns::debugNo() {
    scaleUp();
    if (platform::Object* panel = object().parent())
        engine().tweens().scale(*panel, {}, kPanelSeconds);
}

void GUI_Btns::debugYes() {
    scaleUp();
    if (platform::Object* panel = object().parent())
        engine().tweens().scale(*panel, {}, kPanelSeconds);
    forgetProgress();
    engine().scenes().reload();
}

void GUI_Btns::deleteProgress() {
    click();
    DeletePanel panel(childObject(&object(), 1));
    panel.fade(engine().tweens(), 1.0f, kDeleteOpenSeconds, kDeleteOpenSeconds);
    panel.answer(true);
}

void GUI_Btns::deleteNo() {
    scaleUp();
    DeletePanel panel(panelAboveAnswer(object()));
    panel.fade(engine().tweens(), 0.0f, kPanelSeconds, kPanelSeconds);
    panel.answer(false);
}

void GUI_Btns::deleteYes() {
    scaleUp();
    DeletePanel panel(panelAboveAnswer(object()));
    panel.fade(engine().tweens(), 0.0f, kPanelSeconds, kDeleteCoverSeconds);
    panel.answer(false);  // one press deletes once
    forgetProgress();
    startSequence(startAgain());
}

platform::Sequence GUI_Btns::startAgain() {
    co_await platform::wait(kStartAgainDelay);
    // The game's board leaves first, so that the tutorial's own board, word bar and shuffle
    // button take the places; the components that outlive scenes stay as they are.
    if (platform::Object* board = engine().find("GameCanvas"))
        engine().destroy(*board);
    auto loading = engine().scenes().load("tutorialScene", platform::LoadMode::Additive);
    co_await platform::waitUntil([loading] { return loading->done; });
    engine().scenes().unload("gameScene1");
}

void GUI_Btns::forgetProgress() {
    // The settings and the stars go together, or both stay.
    platform::DataFolder::Change save(engine().data());
    if (PlayerScript* player = PlayerScript::instance)
        player->resetData();
    if (AudioManagerScript* audio = AudioManagerScript::instance)
        audio->readMuteSetting();
    platform::applyAccessChoices(engine());  // back to the defaults
}

void GUI_Btns::colourMarks() {
    toggleAccess(platform::AccessChoice::ColourMarks);
}

void GUI_Btns::reducedMotion() {
    toggleAccess(platform::AccessChoice::ReducedMotion);
}

void GUI_Btns::largeText() {
    toggleAccess(platform::AccessChoice::LargeText);
}

void GUI_Btns::toggleAccess(platform::AccessChoice choice) {
    scaleUp();
    platform::setAccessChoice(engine(), choice, !platform::accessChoice(engine(), choice));
}

}  // namespace plumtrel
