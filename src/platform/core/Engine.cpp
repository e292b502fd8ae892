/*
 * Builds and tears down the services, makes and destroys objects, and drives the frame. A new
 * component enters components_ and pendingCreated_; flushCreated runs its created() and moves it
 * to pendingStart_, startPending runs its start(), and after that runUpdates reaches it while it
 * is active. destroy only marks and queues, so raw pointers held by a running pass stay valid
 * until sweepDestroyed runs the last hooks and frees the memory.
 */
#include "platform/core/Engine.hpp"

#include <algorithm>      // Required for: std::erase_if
#include <chrono>         // Required for: seeding from the clock
#include <stdexcept>      // Required for: std::logic_error
#include <unordered_set>  // Required for: the set of freed objects and components

#include "platform/Services.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/core/EventHub.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/io/Clipboard.hpp"
#include "platform/io/DataFolder.hpp"
#include "platform/io/Device.hpp"
#include "platform/io/LinkOpener.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Random.hpp"
#include "platform/io/Resources.hpp"
#include "platform/io/Settings.hpp"
#include "platform/render/MeshLibrary.hpp"
#include "platform/sdk/Sdks.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/PointerRouter.hpp"
#include "platform/world/Physics.hpp"
#include "platform/world/RenderSettings.hpp"

namespace platform {
namespace {

std::uint64_t seedFrom(std::uint64_t configured) {
    // Zero means no configured seed, so a fixed seed of 0 cannot be asked for; 42 comes back as
    // 42.
    if (configured != 0)
        return configured;
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Guards the frame against being re-entered from inside one of its own passes.
class FrameGuard {
  public:
    explicit FrameGuard(bool& flag) : flag_(flag) {
        // A throw from the constructor means this guard's destructor never runs, so the flag stays
        // set for the outer frame, whose own guard clears it.
        if (flag_)
            throw std::logic_error("Engine::tick called from inside a frame");
        flag_ = true;
    }
    ~FrameGuard() { flag_ = false; }

  private:
    bool& flag_;
};

}  // namespace

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      screen_(config_.screen),
      scheduler_(time_),
      covers_(time_),
      events_(std::make_unique<EventHub>()),
      log_(std::make_unique<Log>(config_.echoLog)),
      resources_(std::make_unique<Resources>(config_.assetsRoot.empty() ? Resources::defaultRoot()
                                                                        : config_.assetsRoot)),
      data_(std::make_unique<DataFolder>(
          config_.dataFolder.empty() ? DataFolder::defaultFolder() : config_.dataFolder, log_.get(),
          config_.saves)),
      settings_(std::make_unique<Settings>(*data_, *log_)),
      random_(std::make_unique<Random>(seedFrom(config_.seed))),
      links_(std::make_unique<LinkOpener>(*log_)),
      device_(std::make_unique<Device>()),
      clipboard_(std::make_unique<RecordingClipboard>()),
      physics_(std::make_unique<Physics>(*this)),
      audio_(std::make_unique<Audio>(*log_)),
      renderSettings_(std::make_unique<RenderSettings>()),
      meshes_(std::make_unique<MeshLibrary>()),
      router_(std::make_unique<PointerRouter>(*this)),
      scenes_(std::make_unique<SceneManager>(*this)) {
    // Built in the body because tweens_ is declared before renderSettings_. Members are
    // initialised in declaration order, so the initialiser list would use renderSettings_ before
    // it exists.
    tweens_ = std::make_unique<Tweens>(*renderSettings_);
    sdks_ = std::make_unique<Sdks>(*this,
                                   ServiceSettings::load(*resources_, *log_, config_.servicesFile));
    installServices({log_.get(), resources_.get(), settings_.get(), data_.get(), random_.get()});
}

Engine::~Engine() {
    // Free every object while the services are still there for their onDestroy hooks.
    while (!scenes_->loaded().empty()) {
        // Works backwards from the last scene and its last root. Each freeNow detaches the root
        // from roots_, which is what ends the inner loop.
        Scene& scene = *scenes_->loaded().back();
        while (!scene.roots_.empty())
            freeNow(*scene.roots_.back());
        scenes_->loaded_.pop_back();
    }
    Scene& persistent = scenes_->persistent();
    while (!persistent.roots_.empty())
        freeNow(*persistent.roots_.back());
    // Comes after the hooks above, so saves made in an onDestroy are flushed too.
    data_->flush();  // a quit loses no save: every one is on the disk before the process ends
    // Withdraws the raw pointers before the members they point to are destroyed.
    installServices({});
}

void Engine::setDevice(std::unique_ptr<Device> device) {
    // The previous device is destroyed here, so a reference taken earlier from device() must not
    // be used afterwards.
    device_ = std::move(device);
}

void Engine::setClipboard(std::unique_ptr<Clipboard> clipboard) {
    clipboard_ = std::move(clipboard);
}

Object& Engine::create(std::string name) {
    Scene* scene = building_ != nullptr ? building_ : scenes_->active();
    // With no scene being built or active, the object goes to the persistent scene and so survives
    // scene changes.
    if (scene == nullptr)
        scene = &scenes_->persistent();
    return scene->create(std::move(name));
}

namespace {

// Copies the object tree, recording which template object became which copy.
Object& copyTree(const Object& original, Object& copy, ObjectMap& map) {
    map[&original] = &copy;
    copy.setTag(original.tag());
    copy.transform = original.transform;
    if (const RectTransform* rect = original.rect())
        copy.makeRect() = *rect;
    // Reads the object's own switch, so a child that is off only because of its parent keeps its
    // own setting in the copy.
    if (!original.activeSelf())
        copy.setActive(false);
    for (const auto& child : original.children()) {
        copyTree(*child, copy.createChild(child->name()), map);
    }
    return copy;
}

}  // namespace

Object& Engine::instantiate(const Object& original, Object* parent) {
    Object& copy =
        parent != nullptr ? parent->createChild(original.name()) : create(original.name());
    // The order matters: copy the whole tree, clone the components, then remap. A component on the
    // root may refer to a child, so remapping waits until every copy exists.
    ObjectMap map;
    copyTree(original, copy, map);
    std::vector<Component*> copies;
    for (const auto& [from, to] : map) {
        for (const auto& component : from->components()) {
            copies.push_back(&to->attach(component->clone()));
        }
    }
    for (Component* component : copies)
        component->remapReferences(map);
    // Runs created() for everything pending, not only for the copy's components.
    flushCreated();
    return copy;
}

void Engine::destroy(Object& object) {
    if (object.destroyed_)
        return;
    // Destroying a child and then its parent queues both, and sweepDestroyed keeps only the
    // parent. In the other order the child is already marked here and its own destroy returns
    // early.
    object.visit([&](Object& o) {
        o.destroyed_ = true;
        tweens_->stopTarget(&o);
        for (auto& c : o.components_)
            scheduler_.stopAll(c.get(), true);
    });
    pendingDestroy_.push_back(&object);
}

void Engine::destroy(Component& component) {
    if (component.destroyed_)
        return;
    component.destroyed_ = true;
    scheduler_.stopAll(&component, true);
    tweens_->stopTarget(&component);
    pendingDestroyComponents_.push_back(&component);
}

void Engine::keepAcrossScenes(Object& object) {
    if (object.parent() != nullptr || object.scene_ == &scenes_->persistent())
        return;
    Scene* scene = object.scene_;
    if (scene == nullptr)
        return;
    scenes_->persistent().adopt(scene->release(object));
}

std::vector<Object*> Engine::roots() const {
    std::vector<Object*> all;
    for (const auto& root : scenes_->persistent().roots())
        all.push_back(root.get());
    for (const auto& scene : scenes_->loaded()) {
        for (const auto& root : scene->roots())
            all.push_back(root.get());
    }
    return all;
}

Object* Engine::findWithTag(std::string_view tag) {
    auto all = findAllWithTag(tag);
    // roots() lists persistent objects first, so they win over a match in a loaded scene.
    return all.empty() ? nullptr : all.front();
}

std::vector<Object*> Engine::findAllWithTag(std::string_view tag) {
    std::vector<Object*> found;
    for (Object* root : roots()) {
        root->visit([&](Object& o) {
            if (o.compareTag(tag) && o.activeInHierarchy())
                found.push_back(&o);
        });
    }
    return found;
}

Object* Engine::find(std::string_view name) {
    Object* found = nullptr;
    for (Object* root : roots()) {
        root->visit([&](Object& o) {
            // visit cannot be stopped early, so the null test keeps the first match while the rest
            // of the tree is walked.
            if (found == nullptr && o.name() == name && o.activeInHierarchy())
                found = &o;
        });
        if (found != nullptr)
            break;
    }
    return found;
}

void Engine::registerComponent(Component& component) {
    components_.push_back(&component);
    pendingCreated_.push_back(&component);
}

void Engine::flushCreated() {
    // created() and onEnable may add components, which land in the emptied list and get another
    // round. The batch is local, so an instantiate() called from a hook can run a nested flush
    // without disturbing this loop.
    while (!pendingCreated_.empty()) {
        std::vector<Component*> batch = std::move(pendingCreated_);
        pendingCreated_.clear();
        for (Component* c : batch) {
            if (c->destroyed_)
                continue;
            c->awake_ = true;
            c->created();
            if (c->isActiveAndEnabled() && !c->enabledNotified_) {
                // finishComponent checks this flag, so onDisable goes only to a component that was
                // told it was enabled.
                c->enabledNotified_ = true;
                c->onEnable();
            }
            pendingStart_.push_back(c);
        }
    }
}

void Engine::startPending() {
    std::vector<Component*> waiting = std::move(pendingStart_);
    pendingStart_.clear();
    std::vector<Component*> still;
    for (Component* c : waiting) {
        if (c->destroyed_ || c->started_)
            continue;
        if (!c->isActiveAndEnabled()) {
            still.push_back(c);  // starts when its object is switched on
            continue;
        }
        c->started_ = true;
        c->start();
    }
    // Keeps the inactive ones ahead of those added meanwhile. If A is inactive and B's start()
    // instantiates an object with component C, the list becomes A, C, and C starts next frame at
    // the earliest.
    still.insert(still.end(), pendingStart_.begin(), pendingStart_.end());
    pendingStart_ = std::move(still);
}

void Engine::runUpdates() {
    const std::size_t count = components_.size();  // components added now wait a frame
    // Goes by index because an update() that adds a component can reallocate the vector and
    // invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c != nullptr && c->started_ && c->isActiveAndEnabled())
            c->update();
    }
}

// onDisable comes before onDestroy, and both are skipped for a component whose created() never
// ran.
void Engine::finishComponent(Component& c) {
    if (c.awake_ && c.enabledNotified_) {
        c.enabledNotified_ = false;
        c.onDisable();
    }
    if (c.awake_)
        c.onDestroy();
    // Comes after the hooks, to stop whatever they scheduled on this component.
    scheduler_.stopAll(&c, true);
}

void Engine::sweepDestroyed() {
    // Hooks run during a round may destroy more, so rounds repeat until both queues are empty.
    while (!pendingDestroy_.empty() || !pendingDestroyComponents_.empty()) {
        std::unordered_set<const Component*> freed;

        std::vector<Component*> components = std::move(pendingDestroyComponents_);
        pendingDestroyComponents_.clear();
        for (Component* c : components) {
            if (c->object_->destroyed_)
                continue;  // goes with its object below
            finishComponent(*c);
            // From here on only the address is used, as a key for clearing the other lists; the
            // erase below frees the component.
            freed.insert(c);
            std::erase_if(c->object_->components_,
                          [c](const auto& owned) { return owned.get() == c; });
        }

        std::vector<Object*> objects = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        std::unordered_set<const Object*> marked(objects.begin(), objects.end());
        std::vector<Object*> tops;
        // Reduces the queue to the tops of the destroyed trees. With child and parent both queued,
        // child finds parent among its ancestors and is dropped; detaching both would free child
        // twice.
        for (Object* o : objects) {
            bool underAnother = false;
            for (Object* p = o->parent_; p != nullptr; p = p->parent_) {
                if (marked.count(p) != 0)
                    underAnother = true;
            }
            if (!underAnother && std::find(tops.begin(), tops.end(), o) == tops.end())
                tops.push_back(o);
        }
        // Tweens can target objects as well as components, hence the untyped addresses; freed
        // holds components alone, for the scheduler.
        std::unordered_set<const void*> gone(freed.begin(), freed.end());
        // Every tree's hooks run before the first detach, so an onDestroy can still reach another
        // object from this round's queue.
        for (Object* top : tops) {
            router_->forget(*top);
            top->visit([&](Object& o) {
                gone.insert(&o);
                for (auto& c : o.components_) {
                    finishComponent(*c);
                    freed.insert(c.get());
                    gone.insert(c.get());
                }
            });
        }
        // What the destroyed started on each other while they finished (a tween from an
        // onDisable, a call from an onDestroy) must not outlive them either.
        scheduler_.stopAll(freed);
        tweens_->stopTargets(gone);
        for (Object* top : tops)
            top->detach();  // frees the object and everything under it

        auto isFreed = [&](Component* c) { return freed.count(c) != 0; };
        // The predicate compares addresses without reading the freed components, and the survivors
        // keep their creation order.
        std::erase_if(components_, isFreed);
        std::erase_if(pendingCreated_, isFreed);
        std::erase_if(pendingStart_, isFreed);
    }
}

void Engine::freeNow(Object& object) {
    // Does nothing for an object already marked, but the sweep still frees it, along with
    // everything else pending.
    destroy(object);
    sweepDestroyed();
}

void Engine::setApplicationPaused(bool paused) {
    if (paused == applicationPaused_)
        return;
    applicationPaused_ = paused;
    std::vector<Component*> live = components_;  // a handler may add components
    for (Component* c : live) {
        // Disabled components hear of it too.
        if (!c->destroyed_ && c->awake_)
            c->onApplicationPause(paused);
    }
    if (paused)
        data_->flush();
}

void Engine::tick(double frameSeconds) {
    FrameGuard guard(inUpdatePass_);
    data_->reportWritten();
    time_.advance(frameSeconds);

    // The first flush readies waiting components for start(); the one after startPending handles
    // those that a start() added.
    flushCreated();
    startPending();
    flushCreated();

    input_.beginFrame();
    // Sits after beginFrame, which makes the keys current, and before the passes in which the game
    // reads them.
    covers_.takeInput(input_);
    router_->route(input_.pointerEvents());
    flushCreated();

    runUpdates();
    flushCreated();

    scheduler_.runSequencePass();
    flushCreated();

    tweens_->update(static_cast<float>(time_.deltaTime()),
                    static_cast<float>(time_.unscaledDeltaTime()));
    flushCreated();

    physics_->simulate(time_.deltaTime());
    flushCreated();

    scheduler_.runEndOfFramePass();
    flushCreated();

    audio_->update(time_.unscaledDeltaTime());

    // The first sweep frees the frame's destroyed objects before any scene changes; the second
    // frees what those changes marked.
    sweepDestroyed();
    scenes_->applyPending();
    sweepDestroyed();
}

}  // namespace platform
