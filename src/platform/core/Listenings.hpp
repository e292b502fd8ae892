#pragma once
#include <utility>
#include <vector>

#include "platform/core/EventHub.hpp"

namespace platform {

// The listenings a component keeps as a member. A copy of the component, made from a template,
// starts with none: the handlers it would share still point at the original.
class Listenings {
  public:
    Listenings() = default;
    Listenings(const Listenings&) {}
    Listenings& operator=(const Listenings& other) {
        if (this != &other)
            clear();
        return *this;
    }

    void add(EventHub::Listening listening) { held_.push_back(std::move(listening)); }
    void clear() { held_.clear(); }  // every listening ends
    bool empty() const { return held_.empty(); }

  private:
    std::vector<EventHub::Listening> held_;
};

}  // namespace platform
