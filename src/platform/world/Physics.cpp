#include "platform/world/Physics.hpp"

#include <algorithm>  // Required for: std::erase_if, std::lower_bound, std::max, std::sort
#include <cmath>      // Required for: std::isnan

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/world/Collider.hpp"
#include "platform/world/Rigidbody.hpp"

namespace platform {
namespace {

// Game time a frame may fall short of a whole step and still run it, so that frames of
// exactly one step's length run exactly one step despite rounding.
constexpr double kStepTolerance = 1e-9;

// Every active object of the loaded scenes that carries a T, in scene order.
template <class T>
std::vector<T*> findActive(const Engine& engine) {
    std::vector<T*> found;
    for (Object* root : engine.roots()) {
        auto more = root->getAllInChildren<T>();
        found.insert(found.end(), more.begin(), more.end());
    }
    std::erase_if(found, [](const T* component) { return !component->isActiveAndEnabled(); });
    return found;
}

// A handler may switch a collider off or destroy its object while contacts are reported.
bool takesPart(const Collider& collider) {
    return collider.isActiveAndEnabled();
}

}  // namespace

Physics::Physics(Engine& engine) : engine_(engine) {}

std::vector<Rigidbody*> Physics::activeBodies() const {
    return findActive<Rigidbody>(engine_);
}

std::vector<Collider*> Physics::activeColliders() const {
    return findActive<Collider>(engine_);
}

void Physics::simulate(double gameDeltaSeconds) {
    double step = engine_.time().fixedDeltaTime();
    if (step <= 0.0)
        step = Time::kFrame60;  // a broken setting must not loop forever
    carried_ += gameDeltaSeconds;
    if (carried_ + kStepTolerance < step)
        return;

    const std::vector<Rigidbody*> bodies = activeBodies();
    while (carried_ + kStepTolerance >= step) {
        carried_ -= step;
        for (Rigidbody* body : bodies)
            body->step(static_cast<float>(step));
    }
    if (carried_ < 0.0)
        carried_ = 0.0;  // the tolerance must not build up a debt
    reportContacts();
}

void Physics::reportContacts() {
    // Snapshots: handlers may create, destroy, reparent or switch off objects and colliders.
    // Each box is measured once, where it stands when the check begins, and kept sorted by its
    // near end along the course, so a trigger only looks at the boxes within its own depth.
    std::vector<Placed> placed;
    for (Collider* collider : activeColliders()) {
        const Bounds bounds = collider->worldBounds();
        // A box that is nowhere along z meets nothing, and it must not upset the sort.
        if (!std::isnan(bounds.min.z) && !std::isnan(bounds.max.z))
            placed.push_back({collider, bounds, placed.size()});
    }
    std::vector<Placed> byDepth = placed;
    std::sort(byDepth.begin(), byDepth.end(),
              [](const Placed& a, const Placed& b) { return a.bounds.min.z < b.bounds.min.z; });
    float deepest = 0.0f;  // the longest box along z: how far back an overlap can begin
    for (const Placed& box : byDepth)
        deepest = std::max(deepest, box.bounds.max.z - box.bounds.min.z);

    std::set<Contact> touching;
    std::vector<const Placed*> met;
    for (const Placed& trigger : placed) {
        if (!trigger.collider->isTrigger)
            continue;
        met.clear();
        const float from = trigger.bounds.min.z - deepest;
        auto other =
            std::lower_bound(byDepth.begin(), byDepth.end(), from,
                             [](const Placed& box, float z) { return box.bounds.min.z < z; });
        for (; other != byDepth.end() && other->bounds.min.z <= trigger.bounds.max.z; ++other) {
            if (other->collider != trigger.collider &&
                &other->collider->object() != &trigger.collider->object() &&
                trigger.bounds.intersects(other->bounds))
                met.push_back(&*other);
        }
        // Reported in scene order, as the handlers have always heard them.
        std::sort(met.begin(), met.end(),
                  [](const Placed* a, const Placed* b) { return a->order < b->order; });
        for (const Placed* box : met) {
            if (!takesPart(*trigger.collider) || !takesPart(*box->collider))
                continue;
            const Contact contact{trigger.collider, box->collider};
            touching.insert(contact);
            deliver(*trigger.collider, *box->collider, touching_.count(contact) != 0);
        }
    }
    touching_ = std::move(touching);
}

void Physics::deliver(Collider& trigger, Collider& other, bool stays) {
    std::vector<Component*> receivers;
    for (const auto& component : trigger.object().components()) {
        receivers.push_back(component.get());
    }
    for (Component* receiver : receivers) {
        if (!takesPart(trigger) || !takesPart(other))
            return;
        if (!receiver->isActiveAndEnabled())
            continue;
        if (stays) {
            receiver->onTriggerStay(other);
        } else {
            receiver->onTriggerEnter(other);
        }
    }
}

void Physics::forget(const Collider& collider) {
    std::erase_if(touching_, [&](const Contact& contact) {
        return contact.first == &collider || contact.second == &collider;
    });
}

}  // namespace platform
