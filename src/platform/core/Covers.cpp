/*
 * Holds game time at zero while covers are open and gives the back key to one of them. Covers may
 * close in any order, each by the id open returned. Searches for the topmost run backwards, as the
 * newest entry is last.
 */
#include "platform/core/Covers.hpp"

#include <algorithm>  // Required for: std::find_if

#include "platform/core/Input.hpp"
#include "platform/core/Time.hpp"

namespace platform {

Covers::Id Covers::open(Cover cover) {
    if (open_.empty()) {
        // Saved for the first cover only: at scale 0.5, a second cover would save 0 and time would
        // never resume.
        scaleBefore_ = time_.timeScale();
        time_.setTimeScale(0.0);
    }
    const Id id = nextId_++;
    open_.push_back({id, std::move(cover)});
    return id;
}

void Covers::close(Id id) {
    auto found = std::find_if(open_.begin(), open_.end(), [id](auto& e) { return e.id == id; });
    if (found == open_.end())
        return;
    open_.erase(found);
    if (open_.empty())
        time_.setTimeScale(scaleBefore_);
}

const Covers::Cover* Covers::top() const {
    for (auto entry = open_.rbegin(); entry != open_.rend(); ++entry) {
        // A cover without a kind is passed over here, yet still holds time and input.
        if (!entry->cover.kind.empty())
            return &entry->cover;
    }
    return nullptr;
}

void Covers::takeInput(Input& input) {
    if (open_.empty())
        return;
    // Read before takeKeys, so the press is not lost with the keys.
    const bool back = input.backPressed();
    input.takeKeys();
    if (!back)
        return;
    for (auto entry = open_.rbegin(); entry != open_.rend(); ++entry) {
        if (entry->cover.onBack) {
            // Copied first: the handler usually closes its own cover.
            std::function<void()> onBack = entry->cover.onBack;
            onBack();
            // Leaves at once, as the handler may have changed open_ and invalidated the iterator.
            return;
        }
    }
}

}  // namespace platform
