#pragma once
#include <string>

#include "platform/core/Component.hpp"

namespace platform {

class Material;

// Draws one of the renderer's built-in low-poly meshes ("bird", "tree", "goalArch", ...)
// with a shared material.
class MeshRenderer : public Behaviour<MeshRenderer> {
  public:
    std::string mesh;              // name of the mesh the course pass builds in code
    Material* material = nullptr;  // colour source; null draws white
};

}  // namespace platform
