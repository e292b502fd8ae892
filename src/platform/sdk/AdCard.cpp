/*
 * Runs the clock of an advertisement on screen and shows it through the close button, bar and
 * countdown. Each unpaused update adds unscaled frame time and refreshes the display; a rewarded
 * video past its length then reports the watch once and closes after its linger.
 */
#include "platform/sdk/AdCard.hpp"

#include <cmath>  // Required for: std::ceil
#include <string>

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace platform {
namespace {
// The card's clock is a sum of frame durations; a moment counts as reached within this.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

bool AdCard::reached(double seconds) const {
    // With a length of 3, a sum of 2.99999995 already counts, so rounding in the frame times costs
    // no extra frame.
    return elapsed_ + kTimeEpsilon >= seconds;
}

double AdCard::secondsLeft() const {
    return reached(length) ? 0.0 : length - elapsed_;
}

void AdCard::close() {
    if (closed_ || !closable())
        return;
    if (kind == Kind::Rewarded && reached(length))
        finishVideo();  // the reward always comes before the closing
    // Set before the callback, so a close() made from inside onClose returns at once.
    closed_ = true;
    if (onClose)
        onClose();
}

void AdCard::start() {
    show();
}

void AdCard::update() {
    if (closed_ || paused)
        return;
    elapsed_ += engine().time().unscaledDeltaTime();
    show();
    if (kind == Kind::Rewarded && reached(length)) {
        finishVideo();
        if (reached(length + linger))
            close();
    }
}

void AdCard::show() {
    if (closeButton != nullptr)
        closeButton->setActive(closable());
    if (progress != nullptr)
        progress->fillAmount =
            length > 0.0 ? static_cast<float>(std::min(1.0, elapsed_ / length)) : 1.0f;
    if (countdown == nullptr)
        return;
    // Rounding up shows 3 for 2.1 seconds left, and 0 once the length is reached.
    const int left = static_cast<int>(std::ceil(secondsLeft()));
    if (kind == Kind::Rewarded)
        countdown->text = watched_ ? "REWARD EARNED" : "REWARD IN " + std::to_string(left);
    else
        countdown->text = closable() ? "" : "YOU CAN CLOSE THIS IN " + std::to_string(left);
}

void AdCard::finishVideo() {
    if (watched_)
        return;
    watched_ = true;
    show();
    if (onWatched)
        onWatched();
}

}  // namespace platform
