#pragma once
#include "platform/core/Component.hpp"

namespace platform {
class Text;
}

namespace plumtrel {

// The word's points on the word bar: the points alone sit in the middle of their chip, and
// move aside for the length bonus when the word earns one.
class PointsChip : public platform::Behaviour<PointsChip> {
  public:
    platform::Text* points = nullptr;  // the plain sum of the letters (the board's scorePrev)
    platform::Text* bonus = nullptr;   // "+" and the length bonus, or empty (bonusPreview)
    float besideBonus = 0.0f;          // the points' x while a bonus shows

    // Engine hooks.
    void update() override;
};

}  // namespace plumtrel
