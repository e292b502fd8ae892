#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Engine;
class Object;

// A loaded scene: a named set of top-level objects built by the scene's C++ builder.
class Scene {
  public:
    Scene(Engine& engine, std::string name);
    ~Scene();

    const std::string& name() const { return name_; }
    // Creates a top-level object of this scene.
    Object& create(std::string name);
    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }

  private:
    friend class Object;
    friend class Engine;
    friend class SceneManager;

    void adopt(std::unique_ptr<Object> object);
    std::unique_ptr<Object> release(const Object& object);

    Engine& engine_;                              // owner of the frame
    std::string name_;                            // "tutorialScene", "gameScene1", ...
    std::vector<std::unique_ptr<Object>> roots_;  // top-level objects in creation order
};

}  // namespace platform
