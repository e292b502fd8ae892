#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Engine;
class Scene;

enum class LoadMode { Single, Additive };

// Progress of a scene load; `done` turns true once the scene has been built.
struct SceneLoad {
    bool done = false;
};

// The scenes the game knows (each a builder function, numbered in the order they were added)
// and the scenes that are loaded. Loads and unloads asked for during a frame take effect at
// the end of that frame, after destruction; the new scene's components start next frame.
class SceneManager {
    friend class Engine;

  public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void add(std::string name, Builder builder);

    std::shared_ptr<const SceneLoad> load(std::string_view name, LoadMode mode);
    std::shared_ptr<const SceneLoad> load(int buildIndex, LoadMode mode);
    void unload(std::string_view name);
    void reload();  // the active scene, replacing everything loaded
    // Loads at once, outside the frame (start-up and tests).
    Scene& loadNow(std::string_view name, LoadMode mode = LoadMode::Single);

    Scene* active() const;  // the most recently loaded scene still loaded
    Scene* find(std::string_view name) const;
    const std::vector<std::unique_ptr<Scene>>& loaded() const { return loaded_; }
    Scene& persistent() { return *persistent_; }  // objects that survive scene changes

    // Carries out the loads and unloads asked for this frame (called by the engine).
    void applyPending();

  private:
    struct Known {
        std::string name;
        Builder builder;
    };
    struct Request {
        enum Kind { Load, Unload } kind;
        std::string name;
        LoadMode mode;
        std::shared_ptr<SceneLoad> progress;
    };
    const Known* known(std::string_view name) const;
    Scene& build(const Known& scene, LoadMode mode);
    void unloadNow(std::string_view name);

    Engine& engine_;                              // creates the objects
    std::vector<Known> known_;                    // by build index
    std::vector<std::unique_ptr<Scene>> loaded_;  // in load order
    std::unique_ptr<Scene> persistent_;           // survives every load
    std::vector<Request> pending_;                // asked for during this frame
};

}  // namespace platform
