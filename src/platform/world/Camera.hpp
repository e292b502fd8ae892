#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace platform {

// A perspective camera looking along its object's forward (z) axis.
class Camera : public Behaviour<Camera> {
  public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;      // course units
    float farClip = 400.0f;
    int depth = 0;      // cameras draw in increasing depth
    bool main = false;  // the camera the course pass draws from
};

// A directional light: the world's sun.
class Light : public Behaviour<Light> {
  public:
    Color color = Color::white();  // tinted per world
    float intensity = 1.0f;
};

}  // namespace platform
