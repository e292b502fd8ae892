#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Math.hpp"
#include "platform/world/Material.hpp"

namespace platform {

// Scene-wide look: the fog, the sky material and the shared materials by name.
class RenderSettings {
  public:
    Color fogColor{0.75f, 0.85f, 0.95f, 1.0f};  // tinted per world
    float fogStart = 30.0f;                     // course units from the camera
    float fogEnd = 160.0f;
    Material* skybox = nullptr;  // draws "_SkyTint" above "_GroundColor"

    // The shared material of that name, made on first use.
    Material& material(std::string_view name);

  private:
    std::map<std::string, std::unique_ptr<Material>, std::less<>> materials_;  // by name
};

}  // namespace platform
