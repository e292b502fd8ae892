#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Sequence.hpp"

namespace platform {
class Image;
}

namespace plumtrel {

// The race itself: decides the stars of the run while the bird flies (none before the goal;
// at the goal one to three, by the time band of the clock left), keeps the in-game star
// picture in step, and pulses the race bubble when the player's race position changes.
class EnemyManagerScript : public platform::Behaviour<EnemyManagerScript> {
  public:
    static EnemyManagerScript* instance;  // the scene's one race keeper

    int currentPosition = 0;  // the player's race position as last supplied
    int tempPosition = 0;     // the position last announced
    std::vector<std::function<void(int)>> OnVariableChange;  // told the new position
    platform::Image* raceBubble = nullptr;                   // pulses when the position changes
    bool movingbird = false;                 // while set the star verdict is not updated
    platform::Image* starsToShow = nullptr;  // the in-game star picture
    std::vector<std::string> starsShowing;   // sprites: [3 - n] shows n stars

    void checkPlace();
    void resetStars();
    void resetBirdPos();
    void VariableChangeHandler(int newVal);
    platform::Sequence bubbleAnimation();

    // Engine hooks.
    void created() override;
    void update() override;
    void onDestroy() override;

  private:
    void showStars(std::size_t picture);  // starsToShow shows starsShowing[picture]
};

}  // namespace plumtrel
