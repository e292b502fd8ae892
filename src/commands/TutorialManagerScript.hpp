#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Sequence.hpp"

namespace platform {
class Image;
}

namespace plumtrel {

// The scripted tutorial of the tutorial scene. This first version offers the calls the board
// and the course make; the tutorial itself follows with its scene.
class TutorialManagerScript : public platform::Behaviour<TutorialManagerScript> {
  public:
    static TutorialManagerScript* instance;  // the tutorial of the scene

    platform::Image* finger = nullptr;  // the demonstrating finger

    void stopMovingFinger();                // ends the finger demo
    platform::Sequence showGameElements();  // the step after a valid word
    platform::Sequence threeAtLeast();      // "use at least 3 letters"
    platform::Sequence tryAgain();          // "not a word, try again"
    void zoom();                            // the closing zoom and hand-over

    void created() override;
    void onDestroy() override;
};

}  // namespace plumtrel
