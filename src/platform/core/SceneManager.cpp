/*
 * Keeps the known scene builders and the loaded scenes, and carries out requests to change them.
 * load, unload and reload only queue a request; applyPending later works through the queue in
 * order, using build and unloadNow. loadNow skips the queue and builds at once. The persistent
 * scene is held apart from loaded_, so a Single load does not touch it and find does not return
 * it.
 */
#include "platform/core/SceneManager.hpp"

#include <algorithm>  // Required for: std::find_if

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Scene.hpp"
#include "platform/io/Log.hpp"

namespace platform {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), persistent_(std::make_unique<Scene>(engine, "persistent")) {}

SceneManager::~SceneManager() = default;

void SceneManager::add(std::string name, Builder builder) {
    known_.push_back({std::move(name), std::move(builder)});
}

const SceneManager::Known* SceneManager::known(std::string_view name) const {
    for (const Known& scene : known_) {
        if (scene.name == name)
            return &scene;
    }
    return nullptr;
}

std::shared_ptr<const SceneLoad> SceneManager::load(std::string_view name, LoadMode mode) {
    auto progress = std::make_shared<SceneLoad>();
    // The queue and the caller share the progress object, so the caller sees `done` change when
    // the request is handled.
    pending_.push_back({Request::Load, std::string(name), mode, progress});
    return progress;
}

std::shared_ptr<const SceneLoad> SceneManager::load(int buildIndex, LoadMode mode) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(known_.size())) {
        engine_.log().write("no scene number " + std::to_string(buildIndex));
        auto failed = std::make_shared<SceneLoad>();
        // Already done, so code waiting on the result does not wait for a load that was never
        // queued.
        failed->done = true;
        return failed;
    }
    return load(known_[static_cast<std::size_t>(buildIndex)].name, mode);
}

void SceneManager::unload(std::string_view name) {
    // An unload has no progress to report, hence the null pointer.
    pending_.push_back({Request::Unload, std::string(name), LoadMode::Single, nullptr});
}

void SceneManager::reload() {
    // Does nothing when no scene is loaded. The request copies the name, so it outlives the scene
    // being replaced.
    if (Scene* current = active())
        load(current->name(), LoadMode::Single);
}

Scene& SceneManager::loadNow(std::string_view name, LoadMode mode) {
    const Known* scene = known(name);
    if (scene == nullptr) {
        engine_.log().write("unknown scene " + std::string(name));
        // An unknown name still yields a scene, with nothing in it, because the function must
        // return a reference. It is static so that `scene` can point to it after this block.
        static Known empty{"empty", [](Scene&) {}};
        scene = &empty;
    }
    return build(*scene, mode);
}

Scene& SceneManager::build(const Known& scene, LoadMode mode) {
    if (mode == LoadMode::Single) {
        // Unloads from the newest back. Each call removes one scene, even when two share a name,
        // so the loop ends.
        while (!loaded_.empty())
            unloadNow(loaded_.back()->name());
    }
    loaded_.push_back(std::make_unique<Scene>(engine_, scene.name));
    Scene& built = *loaded_.back();
    // Set only while the builder runs, and cleared before the created components are flushed.
    engine_.building_ = &built;
    scene.builder(built);
    engine_.building_ = nullptr;
    engine_.flushCreated();
    return built;
}

void SceneManager::unloadNow(std::string_view name) {
    auto it = std::find_if(loaded_.begin(), loaded_.end(),
                           [&](const auto& scene) { return scene->name() == name; });
    if (it == loaded_.end())
        return;
    Scene& scene = **it;
    // Frees the objects one by one through the engine while the scene still exists. The loop
    // relies on freeNow taking the object out of roots_.
    while (!scene.roots_.empty())
        engine_.freeNow(*scene.roots_.back());
    // Searches again instead of reusing `it`, which would be invalid if loaded_ had changed while
    // the objects were freed.
    loaded_.erase(std::find_if(loaded_.begin(), loaded_.end(),
                               [&](const auto& s) { return s->name() == name; }));
}

void SceneManager::applyPending() {
    // The queue is taken over first, so requests made by builders or hooks during this pass wait
    // for the next one and do not disturb the loop.
    std::vector<Request> requests = std::move(pending_);
    pending_.clear();
    for (Request& request : requests) {
        if (request.kind == Request::Unload) {
            unloadNow(request.name);
            continue;
        }
        if (const Known* scene = known(request.name)) {
            build(*scene, request.mode);
        } else {
            engine_.log().write("unknown scene " + request.name);
        }
        // Set for an unknown name as well, so `done` means the request was handled, not that a
        // scene exists.
        request.progress->done = true;
    }
}

Scene* SceneManager::active() const {
    return loaded_.empty() ? nullptr : loaded_.back().get();
}

Scene* SceneManager::find(std::string_view name) const {
    for (const auto& scene : loaded_) {
        if (scene->name() == name)
            return scene.get();
    }
    return nullptr;
}

}  // namespace platform
