#pragma once
#include "platform/core/Component.hpp"

namespace plumtrel {

// A dark plate under a label that shows over the course (a pop-up beside the clock): the
// image on the label's own object, drawn under its text, shows at the label's alpha and only
// while the label has text, so the label reads over any world's sky.
class LabelPlate : public platform::Behaviour<LabelPlate> {
  public:
    // Engine hooks.
    void update() override;
};

}  // namespace plumtrel
