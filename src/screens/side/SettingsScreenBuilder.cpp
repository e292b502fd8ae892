/*
 * Builds the settings screen on a canvas: a backdrop picture filling it, and a root whose panel
 * holds the buttons. Each button is tied to a GUI_Btns command as it is made, and the screen's own
 * buttons then go through addToScreen into the lists the screen manager keeps. The two
 * confirmations stay out of those lists, because they open separately from the screen. Labels that
 * show a setting get a script that keeps their text current. The root is made inactive last, once
 * everything under it exists.
 */
#include "screens/side/SettingsScreenBuilder.hpp"

#include "board/Palette.hpp"
#include "commands/GUI_Btns.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Input.hpp"
#include "platform/io/LinkOpener.hpp"
#include "platform/io/Settings.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectMask.hpp"
#include "screens/ScreenParts.hpp"
#include "screens/UIManagerScript.hpp"
#include "screens/side/AccessLabelScript.hpp"
#include "screens/side/DictionaryLabelScript.hpp"
#include "screens/side/ScreenBackdrop.hpp"
#include "screens/side/SoundLabelScript.hpp"

namespace plumtrel {

using platform::Object;
using platform::Vec2;
using namespace screen_parts;

namespace {

constexpr const char* kStudioLink = "https://twitter.com/plumtrel";
constexpr const char* kChatLink = "https://discord.gg/plumtrel";
constexpr Vec2 kWideButton{660, kFinger};
constexpr Vec2 kAnswer{300, kFinger};  // yes or no of a confirmation
constexpr platform::Color kDanger = platform::Color::rgb8(0xFF4757);
constexpr float kAccessRow = -455;  // the accessibility switches, side by side
constexpr float kDebugRow = -835;   // below the panel, where only developers look

// Plate and label are listed together, so whatever walks the two lists treats both halves of a
// button. An answer of a confirmation must not be added here, or it would be handled with the
// screen itself.
void addToScreen(UIManagerScript& screens, BuiltButton parts) {
    screens.settingsUI.push_back(&parts.plate);
    screens.settingsText.push_back(&parts.label);
}

// An answer of a confirmation: its label first, and an unseen plate that takes the press.
void answer(Object& parent, std::string name, Vec2 centre, std::string caption,
            platform::Color color, void (GUI_Btns::*command)()) {
    Object& made = part(parent, std::move(name), centre, kAnswer);
    BuiltButton parts = button(made, palette::white, std::move(caption), 72, command);
    // The label gets its colour with alpha 0, so a later fade has only the alpha to change.
    parts.label.color = color.withAlpha(0.0f);
}

void buildDeleteButton(Object& panel, UIManagerScript& screens) {
    Object& erase = part(panel, "DeleteButton", {0, -280}, kWideButton);
    addToScreen(screens, button(erase, kDanger, "DELETE PROGRESS", 52, &GUI_Btns::deleteProgress));
    // The confirmation covers the middle of the settings panel.
    Object& confirm = part(erase, "DeletePanel", {0, 360}, {860, 560});
    // Positions count from the parent's centre: the button lies at -280 in the panel and the
    // confirmation 360 above it, so its centre is at 80 in the panel.
    faded(confirm, palette::panel, 56);
    fadedLabel(part(confirm, "DeletePanelTitle", {0, 110}, {800, 220}), "DELETE ALL\nPROGRESS?",
               64);
    Object& answers = part(confirm, "DeleteAnswers", {0, -150}, {800, 160});
    // The answers are 300 wide and stand 180 either side of the middle, which leaves 60 between
    // them and keeps both inside the 800 of their holder.
    answer(answers, "DeleteYesButton", {-180, 0}, "YES", kDanger, &GUI_Btns::deleteYes);
    answer(answers, "DeleteNoButton", {180, 0}, "NO", palette::white, &GUI_Btns::deleteNo);
}

// The developer's reset, under the panel: a panel that grows out of the button, holding yes
// and no, over the middle of the settings panel.
void buildDebugButton(Object& panel, UIManagerScript& screens) {
    Object& debug = part(panel, "DebugButton", {0, kDebugRow}, {420, kFinger});
    // The offset is the button's own row negated, so -835 + 835 puts this panel at the centre of
    // the settings panel. A change of kDebugRow keeps it there.
    Object& reset = part(debug, "DebugPanel", {0, -kDebugRow}, {860, 420});
    // This panel is hidden by its zero scale and not by alpha, so its plate and title can be
    // opaque from the start.
    reset.transform.localScale = {};
    platform::Image& plate = reset.add<platform::Image>();
    plate.color = palette::panel;
    plate.cornerRadius = 56;
    reset.add<platform::Button>().interactable = false;  // catches the presses under it
    platform::Text& title = reset.createChild("DebugPanelTitle").add<platform::Text>();
    title.object().makeRect().sizeDelta = {800, 120};
    title.object().setAnchoredPosition({0, 100});
    title.text = "RESET EVERYTHING?";
    title.fontSize = 60;
    for (auto [name, x, caption, command] :
         {std::tuple{"DebugYesButton", -180.0f, "YES", &GUI_Btns::debugYes},
          std::tuple{"DebugNoButton", 180.0f, "NO", &GUI_Btns::debugNo}}) {
        Object& choice = part(reset, name, {x, -90}, kAnswer);
        BuiltButton parts = button(choice, palette::go, caption, 64, command);
        // The choices are made visible and pressable by hand, because growing the panel changes
        // only its scale and no fade would do it for them.
        parts.plate.color.a = 1.0f;
        parts.plate.raycastTarget = true;
        parts.label.color.a = 1.0f;
        choice.get<platform::Button>()->interactable = true;
    }
    addToScreen(screens, button(debug, palette::hud, "DEBUG RESET", 40, &GUI_Btns::debug));
}

// Three switches in a row, each labelled with its setting over ON or OFF.
void buildAccessButtons(Object& panel, UIManagerScript& screens) {
    const struct {
        const char* name;
        float x;
        const char* caption;
        platform::AccessChoice choice;
        void (GUI_Btns::*command)();
    } switches[] = {
        {"ColourMarksButton", -310, "COLOUR MARKS", platform::AccessChoice::ColourMarks,
         &GUI_Btns::colourMarks},
        {"ReducedMotionButton", 0, "LESS MOTION", platform::AccessChoice::ReducedMotion,
         &GUI_Btns::reducedMotion},
        {"LargeTextButton", 310, "LARGE TEXT", platform::AccessChoice::LargeText,
         &GUI_Btns::largeText},
    };
    // Each switch is 300 wide and the centres are 310 apart, so the row runs from -460 to 460 with
    // gaps of 10 and just fits the panel's 940.
    for (const auto& made : switches) {
        Object& holder = part(panel, made.name, {made.x, kAccessRow}, {300, kFinger});
        BuiltButton parts = button(holder, palette::counter, made.caption, 32, made.command);
        // The script goes on the label's object, since it looks for the text on its own object;
        // the plate belongs to the button and is handed over separately.
        auto& label = parts.label.object().add<AccessLabelScript>();
        label.choice = made.choice;
        label.caption = made.caption;
        label.plate = &parts.plate;
        addToScreen(screens, parts);
    }
}

}  // namespace

void buildSettingsScreen(Object& canvas, UIManagerScript& screens) {
    platform::Engine& engine = canvas.engine();
    screens.background = &backdrop(canvas, "settingsBackground");
    // The picture fills the whole screen, margins of a tall or wide one included.
    Object& picture = canvas.createChild("SettingsBackdrop");
    auto& stretched = picture.makeRect();
    stretched.anchorMin = {0, 0};
    stretched.anchorMax = {1, 1};
    // With the anchors at opposite corners, a size of 0 means exactly as large as the canvas, so
    // the picture follows the screen's shape.
    stretched.sizeDelta = {0, 0};
    picture.add<platform::RectMask>();
    screens.settingsBackdrop = &picture.add<ScreenBackdrop>();

    Object& root = part(canvas, "Settings", {}, {1080, 1920});
    screens.settingsParent = &root;

    Object& panel = part(root, "SettingsPanel", {0, 0}, {940, 1500});
    screens.settingsUI.push_back(&faded(panel, palette::panel, 72));
    screens.settingsText.push_back(
        &fadedLabel(part(panel, "SettingsTitle", {0, 620}, {800, 120}), "SETTINGS", 96));

    Object& sound = part(panel, "MuteButton", {0, 420}, kWideButton);
    BuiltButton soundParts = button(sound, palette::go, "SOUND ON", 60, &GUI_Btns::mute);
    soundParts.label.object().add<SoundLabelScript>();
    addToScreen(screens, soundParts);

    platform::Settings& settings = engine.settings();
    const struct {
        const char* name;
        float y;
        const char* caption;
        platform::Color color;
        void (GUI_Btns::*command)();
        // A string of its own, as the value may come from the settings; the constant serves when
        // none is stored.
        std::string link;
    } links[] = {
        {"TwitterButton", 245, "FOLLOW US", platform::Color::rgb8(0x1DA1F2), &GUI_Btns::twitter,
         settings.getString("StudioLink", kStudioLink)},
        {"DiscordButton", 70, "JOIN THE CHAT", platform::Color::rgb8(0x5865F2), &GUI_Btns::discord,
         settings.getString("ChatLink", kChatLink)},
    };
    for (const auto& link : links) {
        Object& made = part(panel, link.name, {0, link.y}, kWideButton);
        addToScreen(screens, button(made, link.color, link.caption, 56, link.command));
        // Must follow button(), which puts the GUI_Btns on this object.
        made.get<GUI_Btns>()->link = link.link;
        // The button and the list of allowed links get the same string, so a link set through the
        // settings is registered as well.
        engine.links().allow(link.link);  // refused, and never opened, unless https://
    }

    Object& dictionary = part(panel, "DictionaryButton", {0, -105}, kWideButton);
    BuiltButton dictionaryParts =
        button(dictionary, palette::valuePlate, "SAFE DICTIONARY ON", 44, &GUI_Btns::dictionary);
    // The caption above is only the starting text; this script replaces it with the real setting
    // at its first update.
    dictionaryParts.label.object().add<DictionaryLabelScript>();
    addToScreen(screens, dictionaryParts);
    buildDeleteButton(panel, screens);
    buildAccessButtons(panel, screens);
    // Without development keys the reset button and its panel are not built at all, rather than
    // built and hidden.
    if (engine.input().developmentKeysEnabled())
        buildDebugButton(panel, screens);

    Object& back = part(panel, "SettingsBackButton", {0, -630}, {480, kFinger});
    addToScreen(screens, button(back, palette::shuffle, "BACK", 64, &GUI_Btns::hideSettings));
    // Only the root is switched off: the background and the picture hang on the canvas itself and
    // are shown or hidden separately.
    root.setActive(false);
}

}  // namespace plumtrel
