/*
 * Owns the top-level objects of one scene and passes ownership in and out as objects change
 * parents. adopt and release are the two ends of that move, and both keep the object's scene
 * pointer in step with roots_.
 */
#include "platform/core/Scene.hpp"

#include <algorithm>  // Required for: std::find_if

#include "platform/core/Object.hpp"

namespace platform {

Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

// Defined here because destroying the roots needs the complete Object type, which the header only
// declares.
Scene::~Scene() = default;

Object& Scene::create(std::string name) {
    auto object = std::make_unique<Object>(engine_, std::move(name));
    Object& ref = *object;
    adopt(std::move(object));
    return ref;
}

void Scene::adopt(std::unique_ptr<Object> object) {
    object->scene_ = this;
    object->parent_ = nullptr;
    roots_.push_back(std::move(object));
}

std::unique_ptr<Object> Scene::release(const Object& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(),
                           [&](const auto& root) { return root.get() == &object; });
    // An object that is not a root of this scene is left untouched.
    if (it == roots_.end())
        return nullptr;
    std::unique_ptr<Object> released = std::move(*it);
    roots_.erase(it);
    released->scene_ = nullptr;
    return released;
}

}  // namespace platform
