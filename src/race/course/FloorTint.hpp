#pragma once
#include "platform/core/Component.hpp"

namespace platform {
class Material;
}

namespace plumtrel {

// Keeps the course floor in the colour of the world's ground: the floor's material follows
// the sky's "_GroundColor", which the course tweens to each world's ground colour, a shade
// darker so that the scenery and the pale letter tiles stand out against it.
class FloorTint : public platform::Behaviour<FloorTint> {
  public:
    platform::Material* sky = nullptr;    // the sky material whose "_GroundColor" is followed
    platform::Material* floor = nullptr;  // the floor's material, recoloured
    float shade = 0.85f;                  // configured: the floor's brightness against the ground

    // Engine hooks.
    void start() override;
    void update() override;
};

}  // namespace plumtrel
