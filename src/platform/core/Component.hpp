#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Sequence.hpp"

namespace platform {

class Engine;
class Object;
class Collider;
struct PointerEvent;

// Maps the objects of a template to their copies while an object tree is copied.
using ObjectMap = std::unordered_map<const Object*, Object*>;

// A piece of behaviour or data attached to an object. The engine calls the hooks in a fixed
// order: created (when the object is built or copied), onEnable, start (before the first
// update), update (every frame while active and enabled), onDisable and onDestroy.
// Derive from Behaviour<T> rather than from Component directly.
class Component {
  public:
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    Engine& engine() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Lifecycle hooks.
    virtual void created() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // The app went to the background (true) or came back (false).
    virtual void onApplicationPause(bool) {}

    // Pointer hooks; an object receives presses only if one of its components opts in.
    virtual bool handlesPointer() const { return false; }
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}

    // Trigger hooks, called on components of an object whose collider is a trigger volume.
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}

    // A message by name; returns false when this component has no handler of that name.
    virtual bool receive(std::string_view message) {
        (void)message;
        return false;
    }

    // Deep copy support: a copy of this component for a copied object, and the hook that
    // points references to objects inside the template at their copies.
    virtual std::unique_ptr<Component> clone() const = 0;
    virtual void remapReferences(const ObjectMap&) {}

    // Timed sequences owned by this component; they stop when it is disabled, its object is
    // deactivated or it is destroyed.
    SequenceHandle startSequence(Sequence sequence);
    // Runs a sequence written as a member of `subject` (another component) on this component;
    // it also stops when `subject` is destroyed.
    SequenceHandle startSequence(Sequence sequence, const Component& subject);
    void stopSequence(SequenceHandle& handle);
    void stopAllSequences();
    bool isRunning(SequenceHandle handle) const;
    // An awaitable that ends when `handle` has finished.
    WaitStep waitFor(SequenceHandle handle) const;
    // Delivers `message` to this component after `delaySeconds` of game time.
    void invoke(std::string message, double delaySeconds);

  protected:
    Component() = default;
    // Copies carry their settings but none of their engine bookkeeping.
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;

  private:
    friend class Engine;
    friend class Object;

    Object* object_ = nullptr;      // the object it is attached to
    bool enabled_ = true;           // switched by setEnabled
    bool awake_ = false;            // created() has run
    bool enabledNotified_ = false;  // onEnable ran more recently than onDisable
    bool started_ = false;          // start() has run
    bool destroyed_ = false;        // marked for destruction
};

// Base of every concrete component: supplies the copy used when objects are copied.
template <class Derived>
class Behaviour : public Component {
  public:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

  protected:
    Behaviour() = default;
    Behaviour(const Behaviour&) = default;
};

}  // namespace platform
