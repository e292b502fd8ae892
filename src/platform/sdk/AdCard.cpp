#include "platform/sdk/AdCard.hpp"

#include <algorithm>  // Required for: std::max, std::min
#include <cmath>      // Required for: std::ceil
#include <string>

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace platform {

double AdCard::secondsLeft() const {
    return std::max(0.0, length - elapsed_);
}

void AdCard::close() {
    if (closed_ || !closable())
        return;
    if (kind == Kind::Rewarded && elapsed_ >= length)
        finishVideo();  // the reward always comes before the closing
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
    if (kind == Kind::Rewarded && elapsed_ >= length) {
        finishVideo();
        if (elapsed_ >= length + linger)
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
