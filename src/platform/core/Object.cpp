/*
 * Keeps the object tree: who owns whom, which objects count as active, where they are in the world
 * and which components hear a message. A parent owns its children and a scene owns its top-level
 * objects, so scene_ is set only on a root and scene() climbs to find it. Changes to the flag or
 * the parent first record the old activity, then make the change, then let notifyActivation run
 * the component hooks. World placement is worked out from the parent chain on each call and is not
 * cached.
 */
#include "platform/core/Object.hpp"

#include <algorithm>  // Required for: std::find_if

#include "platform/core/Engine.hpp"
#include "platform/core/Scene.hpp"

namespace platform {

Object::Object(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

Object::~Object() = default;

// One inactive or destroyed ancestor is enough to make the object inactive, whatever its own flag
// says.
bool Object::activeInHierarchy() const {
    for (const Object* o = this; o != nullptr; o = o->parent_) {
        if (!o->active_ || o->destroyed_)
            return false;
    }
    return true;
}

void Object::setActive(bool active) {
    if (active_ == active)
        return;
    // Must be read before active_ changes, since notifyActivation compares the old state with the
    // new.
    bool wasActive = activeInHierarchy();
    active_ = active;
    notifyActivation(wasActive);
}

void Object::notifyActivation(bool wasActive) {
    bool nowActive = activeInHierarchy();
    // Switching on a child under an inactive parent changes its flag but not its activity, so no
    // hook runs.
    if (wasActive == nowActive)
        return;
    visit([&](Object& o) {
        // Objects under an inactive child keep their own state.
        if (nowActive && !o.activeInHierarchy())
            return;
        // A hook may add components to the object: walk the ones it had, as broadcast does.
        std::vector<Component*> present;
        present.reserve(o.components_.size());
        for (auto& component : o.components_)
            present.push_back(component.get());
        for (Component* component : present) {
            Component& c = *component;
            if (!c.awake_ || !c.enabled_)
                continue;
            // enabledNotified_ pairs the hooks: onDisable runs only after onEnable has. It is set
            // before the hook is called, so a hook that changes activity again does not cause a
            // second call.
            if (nowActive && !c.enabledNotified_) {
                c.enabledNotified_ = true;
                c.onEnable();
            } else if (!nowActive && c.enabledNotified_) {
                c.enabledNotified_ = false;
                c.onDisable();
                c.stopAllSequences();
            }
        }
    });
}

Object& Object::createChild(std::string name) {
    auto child = std::make_unique<Object>(engine_, std::move(name));
    child->parent_ = this;
    // Taken before the move; the object stays at the same address when its unique_ptr goes into
    // the vector.
    Object& ref = *child;
    children_.push_back(std::move(child));
    return ref;
}

// Hands ownership to the caller; dropping the result destroys the object. It is null when the
// object has neither a parent nor a scene that holds it.
std::unique_ptr<Object> Object::detach() {
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [this](const auto& c) { return c.get() == this; });
        std::unique_ptr<Object> self = std::move(*it);
        siblings.erase(it);
        parent_ = nullptr;
        return self;
    }
    return scene_ != nullptr ? scene_->release(*this) : nullptr;
}

void Object::setParent(Object* newParent, bool keepWorldPosition) {
    if (newParent == parent_ || newParent == this)
        return;
    if (newParent != nullptr && newParent->isDescendantOf(*this))
        return;  // would make a loop
    // Activity, world placement and scene all depend on the current parent chain, so they are read
    // before detach() cuts it.
    bool wasActive = activeInHierarchy();
    Mat4 world = worldMatrix();
    Vec3 worldScale = lossyScale();
    Scene* home = scene();
    std::unique_ptr<Object> self = detach();
    if (!self)
        return;
    if (newParent != nullptr) {
        parent_ = newParent;
        // Only top-level objects carry a scene pointer; scene() finds this one through the new
        // root.
        scene_ = nullptr;
        newParent->children_.push_back(std::move(self));
    } else {
        home->adopt(std::move(self));
    }
    // Recomputes position and scale against the new parent; localRotation is kept as it was. With
    // an unrotated, unscaled parent at x = 10, an object at world x = 4 gets local x = -6.
    if (keepWorldPosition) {
        Mat4 parentInverse = newParent != nullptr ? newParent->worldMatrix().inverse() : Mat4{};
        transform.localPosition = (parentInverse * world).transformPoint({});
        Vec3 parentScale = newParent != nullptr ? newParent->lossyScale() : Vec3::one();
        // A world scale of 6 under a parent scale of 2 becomes 3. A zero parent scale cannot be
        // divided out, so the world value is kept.
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
        transform.localScale = {divide(worldScale.x, parentScale.x),
                                divide(worldScale.y, parentScale.y),
                                divide(worldScale.z, parentScale.z)};
    }
    notifyActivation(wasActive);
}

Object* Object::findChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name)
            return child.get();
    }
    return nullptr;
}

// The first match in depth-first order wins, so a grandchild under the first child is found before
// the second child itself.
Object* Object::findDescendant(std::string_view name) const {
    if (name_ == name)
        return const_cast<Object*>(this);
    for (const auto& child : children_) {
        if (Object* found = child->findDescendant(name))
            return found;
    }
    return nullptr;
}

// Counts an object as its own descendant.
bool Object::isDescendantOf(const Object& ancestor) const {
    for (const Object* o = this; o != nullptr; o = o->parent_) {
        if (o == &ancestor)
            return true;
    }
    return false;
}

void Object::visit(const std::function<void(Object&)>& visitor) {
    visitor(*this);
    // Children added by the visitor are not visited; a snapshot keeps the walk safe.
    std::vector<Object*> snapshot;
    // Taken after the visitor has run on this object, so children it adds here during that call
    // are included, while those added later in the walk are not. The snapshot holds plain
    // pointers, so the visitor must not free objects still to be visited.
    snapshot.reserve(children_.size());
    for (auto& child : children_)
        snapshot.push_back(child.get());
    for (Object* child : snapshot)
        child->visit(visitor);
}

Mat4 Object::localMatrix() const {
    return Mat4::trs(transform.localPosition, transform.localRotation, transform.localScale);
}

Mat4 Object::worldMatrix() const {
    // The parent goes on the left so that the local transform is applied first.
    return parent_ != nullptr ? parent_->worldMatrix() * localMatrix() : localMatrix();
}

Vec3 Object::position() const {
    return worldMatrix().transformPoint({});
}

void Object::setPosition(Vec3 world) {
    transform.localPosition =
        parent_ != nullptr ? parent_->worldMatrix().inverse().transformPoint(world) : world;
}

// Multiplies the scales axis by axis and ignores rotation: a local 2 under a parent 3 gives 6.
Vec3 Object::lossyScale() const {
    Vec3 scale = transform.localScale;
    for (const Object* o = parent_; o != nullptr; o = o->parent_)
        scale = scale * o->transform.localScale;
    return scale;
}

RectTransform& Object::makeRect() {
    if (!rect_)
        rect_.emplace();
    return *rect_;
}

Component& Object::attach(std::unique_ptr<Component> component) {
    // The owner is set before registration, so the engine receives a component that already knows
    // its object.
    component->object_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    engine_.registerComponent(ref);
    return ref;
}

// Gathers the receivers before calling any, because a handler may change the tree or the component
// lists. Each is checked again just before delivery, as an earlier handler may have destroyed it
// or made its object inactive.
void Object::broadcast(std::string_view message) {
    std::vector<Component*> receivers;
    visit([&](Object& o) {
        if (!o.activeInHierarchy())
            return;
        for (auto& c : o.components_)
            receivers.push_back(c.get());
    });
    for (Component* c : receivers) {
        if (!c->destroyed_ && c->object().activeInHierarchy())
            c->receive(message);
    }
}

// Unlike broadcast, this delivers even when the object is inactive.
void Object::sendMessage(std::string_view message) {
    std::vector<Component*> receivers;
    for (auto& c : components_)
        receivers.push_back(c.get());
    for (Component* c : receivers) {
        if (!c->destroyed_)
            c->receive(message);
    }
}

Scene* Object::scene() const {
    const Object* root = this;
    while (root->parent_ != nullptr)
        root = root->parent_;
    return root->scene_;
}

}  // namespace platform
