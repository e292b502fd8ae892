/*
 * Builds the card that closes a daily run and the menu button that starts one. The two builders
 * create the objects and wire their presses, and from then on update() polls DailyRace and the
 * screen phase to decide what shows. The card's texts are written in show(), just before its root
 * is activated, and stand until the next showing, apart from the notice that share() writes.
 * DailyRace and UIManagerScript are looked up afresh on each call, as either may be absent.
 */
#include "screens/daily/DailyCard.hpp"

#include <string>

#include "board/Palette.hpp"
#include "commands/GUI_Btns.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GccWarnings.hpp"
#include "platform/core/Object.hpp"
#include "platform/io/Clipboard.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "progress/daily/DailyRace.hpp"
#include "screens/ScreenParts.hpp"
#include "screens/UIManagerScript.hpp"

// The names and texts joined from literals and temporaries (see GccWarnings.hpp).
PLUMTREL_STRING_JOIN_WARNINGS_OFF

namespace plumtrel {

using platform::Image;
using platform::Object;
using platform::Text;
using screen_parts::part;

namespace {

constexpr int kCardOrder = 6;  // over the level's screens, the menu and the side screens
constexpr char kDaily[] = "DAILY";
constexpr char kDailyPractice[] = "DAILY PRACTICE";

// The share text a part a line: "Plumtrel daily 2026-12-25", "9 words", "12.4 s left", ...
std::string cardLines(std::string text) {
    // Both separators end in a space, so a bare colon or comma inside a number, as in "1,000",
    // stays whole. "daily 2026-12-25: 9 words, 12.4 s left" becomes three lines.
    for (std::string_view separator : {": ", ", "}) {
        for (std::size_t at = text.find(separator); at != std::string::npos;
             at = text.find(separator, at + 1)) {
            // Two characters shrink to one newline, so at + 1 is the first character after it and
            // the search goes on from there.
            text.replace(at, separator.size(), "\n");
        }
    }
    return text;
}

Text& label(Object& holder, std::string shown, float size, platform::Color color) {
    Text& made = holder.add<Text>();
    made.text = std::move(shown);
    made.fontSize = size;
    made.color = color;
    return made;
}

Image& plate(Object& holder, platform::Color color, float cornerRadius, bool catchesPresses) {
    Image& made = holder.add<Image>();
    made.color = color;
    made.cornerRadius = cornerRadius;
    made.raycastTarget = catchesPresses;
    return made;
}

void cardButton(Object& card, std::string name, platform::Vec2 centre, platform::Color color,
                std::string caption, std::function<void()> onClick) {
    Object& made = part(card, std::move(name), centre, {380, 150});
    plate(made, color, 75, true);
    made.add<platform::Button>().onClick = std::move(onClick);
    // The name was moved into part() above, so the caption's name is built from the object:
    // "ShareButton" gives "ShareButtonText".
    label(part(made, made.name() + "Text", {}, {380, 150}), std::move(caption), 64, palette::white);
}

// Keeps the DAILY button's label on what a press plays.
class DailyButtonLabel : public platform::Behaviour<DailyButtonLabel> {
  public:
    Text* text = nullptr;
    void update() override {
        const DailyRace* daily = DailyRace::instance;
        if (text != nullptr && daily != nullptr)
            text->text = daily->playedToday() ? kDailyPractice : kDaily;
    }
};

}  // namespace

std::string DailyCard::textToShare() const {
    const DailyRace* daily = DailyRace::instance;
    if (daily == nullptr)
        return "";
    // After a practice run this still gives the day's scored result, so the card and SHARE agree
    // on it.
    return daily->todaysResult().value_or(daily->lastRunText());
}

void DailyCard::share() {
    const std::string text = textToShare();
    if (text.empty())
        return;
    const platform::Clipboard::Way way = engine().clipboard().share(text);
    if (shareText != nullptr)
        shareText->text = way == platform::Clipboard::Way::ShareSheet ? "SHARED" : "COPIED";
}

void DailyCard::toMenu() {
    // The card is not hidden here; it stays up until update() finds that the daily race is no
    // longer active.
    if (UIManagerScript* screens = UIManagerScript::instance)
        screens->startMenuTransition();
}

void DailyCard::update() {
    const DailyRace* daily = DailyRace::instance;
    const UIManagerScript* screens = UIManagerScript::instance;
    if (card == nullptr)
        return;
    // A run that is active again also fails this test, so restarting hides the card as leaving
    // does.
    const bool ended = daily != nullptr && daily->active() && !daily->running();
    if (!ended) {
        card->setActive(false);
        return;
    }
    const bool atResult = screens != nullptr && (screens->phase.current() == Phase::Result ||
                                                 screens->phase.current() == Phase::EndCard);
    // Showing only from hidden keeps later updates from wiping the "COPIED" or "SHARED" notice.
    // Once up, the card no longer depends on the phase.
    if (atResult && !card->activeSelf())
        show();
}

// Called from update() only once the run has ended, which proves that both card and
// DailyRace::instance are non-null; a new caller must ensure the same.
void DailyCard::show() {
    const DailyRace* daily = DailyRace::instance;
    if (resultText != nullptr)
        resultText->text = cardLines(textToShare());
    if (noteText != nullptr) {
        noteText->text =
            daily->scoredRun() ? "TODAY'S RESULT" : "PRACTICE RUN\nTODAY'S RESULT STANDS";
    }
    if (shareText != nullptr)
        shareText->text = "";
    card->setActive(true);
}

DailyCard& buildDailyCard(platform::Engine& engine) {
    Object& canvas = engine.create("DailyCard");
    canvas.makeRect();
    canvas.add<platform::CanvasScaler>().sortOrder = kCardOrder;
    // The behaviour sits on the canvas, not on the root it switches off, so hiding the card leaves
    // its own object active.
    auto& daily = canvas.add<DailyCard>();
    Object& root = canvas.createChild("DailyCardRoot");
    root.makeRect();
    auto& rect = *root.rect();
    // Anchors in opposite corners with no extra size stretch the root over the whole canvas.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    plate(root, palette::ink.withAlpha(0.6f), 0, true);  // the result beneath takes no press
    daily.card = &root;

    Object& panel = part(root, "DailyCardPanel", {0, 40}, {900, 1100});
    plate(panel, palette::panel, 64, true);
    label(part(panel, "DailyCardTitle", {0, 450}, {800, 120}), "DAILY RACE", 96, palette::coin);
    daily.noteText =
        &label(part(panel, "DailyCardNote", {0, 320}, {800, 130}), "", 48, palette::softWhite);
    daily.resultText =
        &label(part(panel, "DailyCardResult", {0, 0}, {820, 440}), "", 64, palette::white);
    daily.shareText =
        &label(part(panel, "DailyCardShared", {0, -250}, {800, 70}), "", 48, palette::correct);
    // At 380 wide and centred 210 either side of the middle, the two buttons leave a gap of 40.
    // Their handlers hold a reference to the DailyCard, which must outlive them.
    cardButton(panel, "ShareButton", {-210, -420}, palette::go, "SHARE",
               [&daily] { daily.share(); });
    cardButton(panel, "DailyMenuButton", {210, -420}, palette::shuffle, "MENU",
               [&daily] { daily.toMenu(); });
    root.setActive(false);
    return daily;
}

Object& buildDailyButton(Object& menuCanvas) {
    Object& made = part(menuCanvas, "DailyButton", {0, -120}, {460, screen_parts::kFinger});
    plate(made, palette::coin, screen_parts::kFinger * 0.5f, true);
    GUI_Btns& commands = made.add<GUI_Btns>();
    made.add<platform::Button>().onClick = [&commands] { commands.startDaily(); };
    Object& text = part(made, "DailyButtonText", {}, {460, screen_parts::kFinger});
    text.setTag("MenuText");
    // DAILY is only the starting text; it stands until an update finds a DailyRace to ask.
    made.add<DailyButtonLabel>().text = &label(text, kDaily, 56, palette::ink);
    return made;
}

}  // namespace plumtrel
PLUMTREL_STRING_JOIN_WARNINGS_ON
