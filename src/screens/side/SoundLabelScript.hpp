#pragma once
#include "platform/core/Component.hpp"

namespace plumtrel {

// Keeps the mute button's label on what the sound is: "SOUND ON" or "SOUND OFF".
class SoundLabelScript : public platform::Behaviour<SoundLabelScript> {
  public:
    void update() override;
};

}  // namespace plumtrel
