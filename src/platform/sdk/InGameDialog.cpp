/*
 * Draws a dialog as a card of buttons on its own canvas and takes it down again. show checks the
 * request, stores it, builds the card and only then opens a cover on the game. The buttons and the
 * cover's back action both end in press, which undoes all of this before it runs the chosen
 * callback. root_ doubles as the open state, so it is set while a dialog stands and null
 * otherwise.
 */
#include "platform/sdk/InGameDialog.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/io/Log.hpp"
#include "platform/sdk/CoverParts.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace platform {
namespace {

constexpr std::size_t kMostButtons = 3;
const Color kBackdrop = Color::black().withAlpha(0.6f);
const Color kCard = Color::white();
const Color kInk = Color::rgb8(0x1E2A38);
const Color kAccent = Color::rgb8(0xFF8A3D);
const Color kQuiet = Color::rgb8(0xE4E9EE);
constexpr float kCardWidth = 900;
constexpr float kButtonHeight = cover::kFinger;
constexpr float kButtonGap = 30;

}  // namespace

bool InGameDialog::show(DialogRequest request) {
    if (request.buttons.empty() || request.buttons.size() > kMostButtons) {
        engine_.log().write("dialog refused: it needs one to three buttons");
        return false;
    }
    if (isOpen()) {
        engine_.log().write("dialog refused: another one is open");
        return false;
    }
    // An index past the end falls back to the last button: with two buttons, 5 becomes 1. The
    // check for an empty list above keeps size() - 1 from wrapping.
    if (request.backButton >= request.buttons.size())
        request.backButton = request.buttons.size() - 1;
    request_ = std::move(request);

    // The buttons stand one above the other, the first (the accepting one) on top.
    const float buttonsHeight =
        static_cast<float>(request_.buttons.size()) * (kButtonHeight + kButtonGap);
    const float height = 520 + buttonsHeight;
    root_ = &cover::canvas(engine_, "DialogCover", kBackdrop);
    Image& panel = cover::plate(*root_, "DialogCard", {0, 0}, {kCardWidth, height}, kCard);
    panel.cornerRadius = 48;
    Object& card = panel.object();
    const float top = height * 0.5f;
    cover::label(card, "DialogTitle", request_.title, 68, {0, top - 110}, {820, 110}, kInk);
    cover::label(card, "DialogMessage", request_.message, 48, {0, top - 280}, {780, 190},
                 kInk.withAlpha(0.8f));
    // Offsets count from the card's centre. As the height grows by one step per button, the last
    // button keeps the same distance to the lower edge for one, two or three buttons.
    float y = top - 460;
    for (std::size_t i = 0; i < request_.buttons.size(); ++i) {
        const DialogButton& button = request_.buttons[i];
        const bool first = i == 0;
        cover::button(card, button.name, button.label, {0, y}, {700, kButtonHeight},
                      first ? kAccent : kQuiet, first ? Color::white() : kInk,
                      [this, i] { press(i); });
        y -= kButtonHeight + kButtonGap;
    }
    cover::popIn(engine_, card);
    cover_ = engine_.covers().open({"dialog", {}, [this] { press(request_.backButton); }});
    return true;
}

void InGameDialog::press(std::size_t button) {
    // Once the dialog has closed, a further press finds nothing open and is ignored.
    if (!isOpen() || button >= request_.buttons.size())
        return;
    // Taken out first, because request_ is emptied below. It runs last, when isOpen() is already
    // false, so a callback may show the next dialog.
    std::function<void()> callback = std::move(request_.buttons[button].onPress);
    engine_.covers().close(cover_);
    cover_ = 0;
    engine_.destroy(*root_);
    root_ = nullptr;
    request_ = {};
    if (callback)
        callback();
}

}  // namespace platform
