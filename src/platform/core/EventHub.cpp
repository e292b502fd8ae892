#include "platform/core/EventHub.hpp"

namespace platform {

void EventHub::Listening::stop() {
    std::shared_ptr<State> state = state_.lock();
    state_.reset();
    if (!state)
        return;
    auto found = state->byType.find(type_);
    if (found == state->byType.end())
        return;
    Listeners& listeners = found->second;
    auto mine = std::find_if(listeners.begin(), listeners.end(),
                             [this](const std::shared_ptr<Listener>& l) { return l->id == id_; });
    if (mine == listeners.end())
        return;
    (*mine)->listening = false;  // a publish in progress holds its own copy of the list
    listeners.erase(mine);
}

}  // namespace platform
