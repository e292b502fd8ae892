#pragma once
#include "platform/core/Component.hpp"

namespace plumtrel {

// Lays the board's active letter tiles out evenly on a ring, the first at the top and the
// others clockwise. A world's hand switches tiles on and off (seven to nine of them), so the
// ring is laid out again whenever the number of active tiles changes, leaving no gaps.
class TileRing : public platform::Behaviour<TileRing> {
  public:
    float radius = 330.0f;  // configured: distance of the tiles' centres from the board's

    // Engine hooks.
    void start() override;
    void update() override;

  private:
    void layOut();      // places the active tiles when their number changed
    int laidOut_ = -1;  // active tiles at the last layout; -1 before the first
};

}  // namespace plumtrel
