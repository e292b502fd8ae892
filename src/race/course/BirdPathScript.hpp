#pragma once
#include <vector>

#include "platform/core/Component.hpp"

namespace platform {
class Image;
}

namespace plumtrel {

// Moves a marker along a path of points (development key T).
class BirdPathScript : public platform::Behaviour<BirdPathScript> {
  public:
    std::vector<platform::Image*> pointsArray;  // the path points, in order
    float duration = 1.0f;                      // seconds for the whole path
    platform::Image* point = nullptr;           // the marker that travels

    void startPath();

    void update() override;
};

}  // namespace plumtrel
