#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Sequence.hpp"

namespace platform {
class Image;
}

namespace plumtrel {

// Reminds the player of the shuffle button: while a level runs, the button pulses every
// maxTimerTime seconds. The player's own shuffles do not restart the countdown.
class ShuffleButtonScript : public platform::Behaviour<ShuffleButtonScript> {
  public:
    static ShuffleButtonScript* instance;  // the shuffle button of the scene

    platform::SequenceHandle co;               // the running countdown
    int currentTimerTime = 0;                  // seconds left until the next pulse
    int maxTimerTime = 10;                     // configured: seconds between two pulses
    platform::Image* shuffle = nullptr;        // the ring laid over the button that swells away
    platform::Image* shuffleButton = nullptr;  // the button's own image

    void timerStart();              // when a level starts
    void timerStop();               // at the finish of a level and on the way to the menu
    platform::Sequence timerEnd();  // the countdown
    platform::Sequence pulse();

    // Engine hooks.
    void created() override;
    void onDestroy() override;
};

}  // namespace plumtrel
