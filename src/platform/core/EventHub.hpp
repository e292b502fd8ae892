#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

// Typed events for the flows that go up the game's layers: a lower folder publishes a plain
// struct that it declares, a higher folder listens for it, and neither includes the other's
// headers the wrong way.
//
// publish() calls every listener of the event's type at once, before it returns, in ascending
// `order`; listeners with the same order are called in the order they started listening. Each
// event's header lists its listeners' order values, so the effects of one event happen in the
// same order whatever order their objects were created in.
//
// A listener that stops listening during a publish is not called after that; one that starts
// listening during a publish hears from the next publish on. Listening ends when the returned
// token is destroyed, so a component keeps the token as a member.
class EventHub {
    struct Listener {
        int order;
        std::uint64_t id;
        std::function<void(const void*)> handler;
        bool listening = true;
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;
    using TypeKey = const void*;

    struct State {
        std::unordered_map<TypeKey, Listeners> byType;
        std::uint64_t nextId = 1;
    };

  public:
    // Ends its listener's listening when destroyed; outliving the hub is harmless.
    class Listening {
      public:
        Listening() = default;
        Listening(Listening&& other) noexcept { *this = std::move(other); }
        Listening& operator=(Listening&& other) noexcept {
            if (this != &other) {
                stop();
                state_ = std::move(other.state_);
                type_ = std::exchange(other.type_, nullptr);
                id_ = std::exchange(other.id_, 0);
            }
            return *this;
        }
        Listening(const Listening&) = delete;
        Listening& operator=(const Listening&) = delete;
        ~Listening() { stop(); }

        void stop();

      private:
        friend class EventHub;
        Listening(std::weak_ptr<State> state, TypeKey type, std::uint64_t id)
            : state_(std::move(state)), type_(type), id_(id) {}

        std::weak_ptr<State> state_;
        TypeKey type_ = nullptr;
        std::uint64_t id_ = 0;
    };

    template <class Event>
    [[nodiscard]] Listening listen(int order, std::function<void(const Event&)> handler) {
        auto listener = std::make_shared<Listener>(
            Listener{order, state_->nextId++, [handler = std::move(handler)](const void* event) {
                         handler(*static_cast<const Event*>(event));
                     }});
        Listeners& listeners = state_->byType[typeKey<Event>()];
        auto after = std::upper_bound(
            listeners.begin(), listeners.end(), order,
            [](int value, const std::shared_ptr<Listener>& l) { return value < l->order; });
        listeners.insert(after, listener);
        return Listening(state_, typeKey<Event>(), listener->id);
    }

    template <class Event>
    void publish(const Event& event) {
        auto found = state_->byType.find(typeKey<Event>());
        if (found == state_->byType.end())
            return;
        // A copy, so listeners may start or stop listening while they are called.
        const Listeners listeners = found->second;
        for (const std::shared_ptr<Listener>& listener : listeners)
            if (listener->listening)
                listener->handler(&event);
    }

    template <class Event>
    std::size_t listenerCount() const {
        auto found = state_->byType.find(typeKey<Event>());
        return found == state_->byType.end() ? 0 : found->second.size();
    }

  private:
    // One address per event type, without run-time type information.
    template <class Event>
    static TypeKey typeKey() {
        static const char key = 0;
        return &key;
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace platform
