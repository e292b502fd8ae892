#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Matrix.hpp"
#include "platform/core/Transform.hpp"

namespace platform {

class Engine;
class Scene;

// An object of a scene: a named node with a tag, an active flag, a transform, an optional
// interface rectangle, ordered children and components. Objects are owned by their parent
// (or by their scene when they have none) and are only ever destroyed through the engine,
// which frees them at the end of the frame.
class Object {
  public:
    Object(Engine& engine, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Identity.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    // Activity: an object takes part in the frame only while it and all its parents are active.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);
    bool destroyed() const { return destroyed_; }

    // Hierarchy.
    Object* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    Object& child(std::size_t index) const { return *children_.at(index); }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    Object& createChild(std::string name);
    // Moves the object under `newParent` (or to the top of its scene), as the last child.
    // With keepWorldPosition the object stays where it is on screen or in the world.
    void setParent(Object* newParent, bool keepWorldPosition = false);
    Object* findChild(std::string_view name) const;       // a direct child
    Object* findDescendant(std::string_view name) const;  // depth first, including itself
    bool isDescendantOf(const Object& ancestor) const;
    // Visits this object and everything under it, parents before children.
    void visit(const std::function<void(Object&)>& visitor);

    // Placement.
    Transform transform;  // local position, rotation and scale
    Mat4 localMatrix() const;
    Mat4 worldMatrix() const;
    Vec3 position() const;         // world position
    void setPosition(Vec3 world);  // moves the object so that its world position is this
    Vec3 lossyScale() const;       // product of the scales up the hierarchy

    // Interface rectangle; present on interface elements only.
    RectTransform* rect() { return rect_ ? &*rect_ : nullptr; }
    const RectTransform* rect() const { return rect_ ? &*rect_ : nullptr; }
    RectTransform& makeRect();
    Vec2 anchoredPosition() const { return {transform.localPosition.x, transform.localPosition.y}; }
    void setAnchoredPosition(Vec2 p) {
        transform.localPosition.x = p.x;
        transform.localPosition.y = p.y;
    }

    // Components.
    template <class T, class... Args>
    T& add(Args&&... args);
    template <class T>
    T* get() const;
    // The first component of type T on this object or under it (active objects only unless
    // includeInactive).
    template <class T>
    T* getInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getAllInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Sends a message to every component of this object and of the active objects under it;
    // components without a handler of that name ignore it.
    void broadcast(std::string_view message);
    // Sends a message to the components of this object only.
    void sendMessage(std::string_view message);

    Engine& engine() const { return engine_; }
    Scene* scene() const;

  private:
    friend class Engine;
    friend class Scene;

    Component& attach(std::unique_ptr<Component> component);
    void notifyActivation(bool wasActive);
    std::unique_ptr<Object> detach();

    Engine& engine_;                                      // the engine that owns the frame
    std::string name_;                                    // found by name in scripts and tests
    std::string tag_;                                     // the scene's tags ("Goal", "Blob", ...)
    bool active_ = true;                                  // the object's own active flag
    bool destroyed_ = false;                              // marked for destruction
    Object* parent_ = nullptr;                            // null for a top-level object
    Scene* scene_ = nullptr;                              // owning scene of a top-level object
    std::vector<std::unique_ptr<Object>> children_;       // in sibling order
    std::vector<std::unique_ptr<Component>> components_;  // in the order they were added
    std::optional<RectTransform> rect_;                   // interface layout, if an element
};

template <class T, class... Args>
T& Object::add(Args&&... args) {
    return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Object::get() const {
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get()))
            return match;
    }
    return nullptr;
}

template <class T>
T* Object::getInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy())
        return nullptr;
    if (T* own = get<T>())
        return own;
    for (const auto& child : children_) {
        if (T* found = child->getInChildren<T>(includeInactive))
            return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::getAllInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy())
        return found;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get()))
            found.push_back(match);
    }
    for (const auto& child : children_) {
        auto more = child->getAllInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

}  // namespace platform
