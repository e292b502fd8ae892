#pragma once
#include <string>

#include "platform/core/Component.hpp"

namespace platform {

class Material;

// Draws one of the engine's low-poly meshes (a plain solid or one of the game's models, by its
// name in the MeshLibrary) with a shared material.
class MeshRenderer : public Behaviour<MeshRenderer> {
  public:
    std::string mesh;              // name in engine().meshes()
    Material* material = nullptr;  // colour source; null draws white
};

}  // namespace platform
