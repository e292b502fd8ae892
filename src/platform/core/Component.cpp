/*
 * Switches a component on and off with matching hooks, and passes its sequences and delayed
 * messages to the engine's scheduler with the component as owner. Starting either needs the
 * component to be active and enabled; otherwise the request is dropped and a sequence yields an
 * empty handle. The component must be attached to an object first, since the engine is reached
 * through it.
 */
#include "platform/core/Component.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"

namespace platform {

Engine& Component::engine() const {
    return object_->engine();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // Before created() has run, or under an inactive object, only the flag changes and no hook is
    // called.
    if (!awake_ || !object_->activeInHierarchy())
        return;
    if (enabled && !enabledNotified_) {
        // Set before the hook, so a setEnabled(false) made inside onEnable still gets its
        // onDisable.
        enabledNotified_ = true;
        onEnable();
    } else if (!enabled && enabledNotified_) {
        enabledNotified_ = false;
        onDisable();
        stopAllSequences();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_->activeInHierarchy();
}

SequenceHandle Component::startSequence(Sequence sequence) {
    // An inactive or destroyed component cannot run sequences: they would never be stopped.
    if (!isActiveAndEnabled())
        return {};
    return engine().scheduler().start(this, std::move(sequence));
}

SequenceHandle Component::startSequence(Sequence sequence, const Component& subject) {
    // The subject may be disabled, but not marked for destruction.
    if (!isActiveAndEnabled() || subject.destroyed_)
        return {};
    return engine().scheduler().start(this, std::move(sequence), &subject);
}

void Component::stopSequence(SequenceHandle& handle) {
    if (handle)
        engine().scheduler().stop(handle, this);
    handle = {};
}

void Component::stopAllSequences() {
    engine().scheduler().stopAll(this);
}

bool Component::isRunning(SequenceHandle handle) const {
    return engine().scheduler().running(handle);
}

WaitStep Component::waitFor(SequenceHandle handle) const {
    return waitUntil(engine().scheduler().finished(handle));
}

void Component::invoke(std::string message, double delaySeconds) {
    if (!isActiveAndEnabled())
        return;
    // The lambda owns the text, so it outlasts this call; the result of receive is ignored, so an
    // unknown message passes silently.
    engine().scheduler().schedule(this, delaySeconds,
                                  [this, message = std::move(message)] { receive(message); });
}

}  // namespace platform
