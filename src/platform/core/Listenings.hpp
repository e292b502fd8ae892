#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/EventHub.hpp"

namespace platform {

// The events a component listens for, kept as a member: listening ends with the component or
// with stopAll(). A copy (a component copied from a template) listens for nothing, and an
// assignment ends the listening of the one assigned to, so that a copy is never called in the
// place of the component it was copied from; it listens on its own once it is live.
class Listenings {
  public:
    Listenings() = default;
    Listenings(const Listenings&) {}
    Listenings& operator=(const Listenings& other) {
        if (this != &other)
            stopAll();
        return *this;
    }

    template <class Event>
    void listen(EventHub& hub, int order, std::function<void(const Event&)> handler) {
        tokens_.push_back(hub.listen<Event>(order, std::move(handler)));
    }

    void stopAll() { tokens_.clear(); }
    bool empty() const { return tokens_.empty(); }

  private:
    std::vector<EventHub::Listening> tokens_;  // one per event listened for
};

}  // namespace platform
