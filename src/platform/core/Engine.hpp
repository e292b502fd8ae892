#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Covers.hpp"
#include "platform/core/Input.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/core/Time.hpp"
#include "platform/io/SaveMode.hpp"

namespace platform {

class Audio;
class Clipboard;
class Component;
class DataFolder;
class EventHub;
class LinkOpener;
class Device;
class Log;
class MeshLibrary;
class Object;
class Physics;
class PointerRouter;
class Random;
class RenderSettings;
class Resources;
class Scene;
class SceneManager;
class Sdks;
class Settings;
class Tweens;

// The screen the game is shown on: pixels and dots per inch.
struct Screen {
    int width = 1080;
    int height = 1920;
    float dpi = 420.0f;
};

struct EngineConfig {
    std::filesystem::path assetsRoot;         // empty: Resources::defaultRoot()
    std::filesystem::path dataFolder;         // empty: DataFolder::defaultFolder()
    std::filesystem::path servicesFile;       // empty: the packaged tuning/services.json
    std::uint64_t seed = 0;                   // 0: seeded from the clock
    bool echoLog = true;                      // also print log lines to standard error
    SaveMode saves = SaveMode::InBackground;  // when the data folder's saves reach the disk
    Screen screen;
};

// The engine: owns the services, the scenes and their objects, and runs one frame per tick()
// in this fixed order:
//   0. saves       the saves the data folder's writer finished since the last frame are
//                  reported (a failure in the log)
//   1. clock       game time advances by the frame duration times the time scale
//   2. start       components created since the last frame get created/onEnable (if still
//                  pending) and start() before their first update
//   3. input       queued presses, drags, releases, typed characters and keys become this
//                  frame's; under a cover the keys go to it instead of the game; pointer
//                  events are routed to the objects under the pointer
//   4. update      update() of every active, enabled, started component in creation order
//   5. sequences   timed sequences and delayed calls whose wait is over resume
//   6. tweens      every tween advances
//   7. physics     fixed physics steps for the frame's game time, then trigger contacts
//   8. end-frame   sequences waiting for the end of the frame resume
//   9. sound       the sound backend takes the frame's mix, then the voices advance
//  10. destroy     objects and components destroyed during the frame are freed, then the
//                  scene loads and unloads asked for are carried out
// Objects and components created during a frame start taking part in the next frame.
class Engine {
  public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Services.
    Time& time() { return time_; }
    Input& input() { return input_; }
    Scheduler& scheduler() { return scheduler_; }
    Tweens& tweens() { return *tweens_; }
    Physics& physics() { return *physics_; }
    SceneManager& scenes() { return *scenes_; }
    Log& log() { return *log_; }
    Resources& resources() { return *resources_; }
    DataFolder& data() { return *data_; }
    Settings& settings() { return *settings_; }
    Random& random() { return *random_; }
    LinkOpener& links() { return *links_; }
    Device& device() { return *device_; }
    // Replaces the phone's vibration and screen lock (the page's backend; tests record them).
    void setDevice(std::unique_ptr<Device> device);
    // Where shared texts go; a RecordingClipboard until the window or the page sets its own.
    Clipboard& clipboard() { return *clipboard_; }
    void setClipboard(std::unique_ptr<Clipboard> clipboard);
    Audio& audio() { return *audio_; }
    RenderSettings& renderSettings() { return *renderSettings_; }
    // The meshes that MeshRenderers name; the game adds its models at start.
    MeshLibrary& meshes() { return *meshes_; }
    PointerRouter& pointerRouter() { return *router_; }
    Screen& screen() { return screen_; }
    Covers& covers() { return covers_; }
    // The game's events between its layers (see EventHub).
    EventHub& events() { return *events_; }
    Sdks& sdks() { return *sdks_; }

    // Objects.
    // A new top-level object in the scene being built, else in the active scene.
    Object& create(std::string name);
    // A deep copy of `original` with copies of its components, under `parent` or at the top
    // of the active scene. The copy's components get created() before this returns.
    Object& instantiate(const Object& original, Object* parent = nullptr);
    // Marks for destruction at the end of the frame; the object and everything under it stop
    // taking part at once.
    void destroy(Object& object);
    void destroy(Component& component);
    // Moves a top-level object into the scene that survives scene changes.
    void keepAcrossScenes(Object& object);

    // Finding objects among the loaded scenes, active objects only.
    Object* findWithTag(std::string_view tag);
    std::vector<Object*> findAllWithTag(std::string_view tag);
    Object* find(std::string_view name);
    // Every loaded top-level object, the surviving ones first.
    std::vector<Object*> roots() const;

    // The frame.
    void tick(double frameSeconds);
    void quit() { quitRequested_ = true; }
    // The app went to the background (window minimised or hidden, page hidden) or came back:
    // every live component hears of it through onApplicationPause. Going to the background,
    // every save they made meanwhile, and every one before, is on the disk before this
    // returns: the system may end a paused app without a word.
    void setApplicationPaused(bool paused);
    bool quitRequested() const { return quitRequested_; }
    // Runs created()/onEnable for components added since the last flush (the engine does
    // this after a scene is built, after a copy, and before every phase of the frame).
    void flushCreated();

  private:
    friend class Object;
    friend class Component;
    friend class SceneManager;

    void registerComponent(Component& component);
    void startPending();
    void runUpdates();
    void sweepDestroyed();
    void freeNow(Object& object);  // destroy and free at once (scene unloads)
    void finishComponent(Component& component);

    EngineConfig config_;
    Screen screen_;
    Time time_;
    Input input_;
    Scheduler scheduler_;
    Covers covers_;
    std::unique_ptr<EventHub> events_;
    std::unique_ptr<Log> log_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<DataFolder> data_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<LinkOpener> links_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<Clipboard> clipboard_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<RenderSettings> renderSettings_;
    std::unique_ptr<MeshLibrary> meshes_;
    std::unique_ptr<PointerRouter> router_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Sdks> sdks_;

    std::vector<Component*> components_;                // every live component, in creation order
    std::vector<Component*> pendingCreated_;            // added but not yet created()
    std::vector<Component*> pendingStart_;              // created but not yet started
    std::vector<Object*> pendingDestroy_;               // objects to free at the end of the frame
    std::vector<Component*> pendingDestroyComponents_;  // components to free likewise
    Scene* building_ = nullptr;                         // the scene whose builder is running
    bool inUpdatePass_ = false;                         // guards against re-entering the frame
    bool quitRequested_ = false;
    bool applicationPaused_ = false;
};

}  // namespace platform
