#pragma once
#include "platform/core/Component.hpp"

namespace platform {
class Text;
}

namespace plumtrel {

// A decorative time label that counts up to 60 when its scene starts.
class TimerAnimationScript : public platform::Behaviour<TimerAnimationScript> {
  public:
    platform::Text* timerText = nullptr;  // shows myFloat with one decimal
    float myFloat = 0.0f;                 // the animated value

    void start() override;
    void update() override;
    void onDestroy() override;
};

}  // namespace plumtrel
