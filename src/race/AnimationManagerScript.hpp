#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Listenings.hpp"
#include "platform/core/Sequence.hpp"

namespace platform {
class Object;
}

namespace plumtrel {

// Shows and hides the hand of letter tiles with a staggered animation: three groups start one
// after the other, and each tile either pops by scale or fades its letter, value and white
// overlays. The newest instance replaces an older one.
class AnimationManagerScript : public platform::Behaviour<AnimationManagerScript> {
  public:
    static AnimationManagerScript* instance;  // the current tile animator

    std::vector<platform::Object*> first;                // tiles of the first group
    std::vector<platform::Object*> second;               // tiles of the second group
    std::vector<platform::Object*> third;                // tiles of the third group
    std::vector<float> intervals = {0.0f, 0.05f, 0.1f};  // delay before each group, seconds
    bool fade = false;    // true: fade the tiles; false: pop them by scale
    float speed = 0.15f;  // seconds of one tile's tweens
    // The tiles' scale outside the tutorial: 1, or 0.9 in a world of eight letters or more.
    // The player's progress sets it for the selected world.
    float scaleSize = 1.0f;

    void fadeIn();
    void fadeOut();
    platform::Sequence fadeInDelay();
    platform::Sequence fadeAnimationIn(std::vector<platform::Object*> tile, float delay);
    platform::Sequence fadeAnimationOut(std::vector<platform::Object*> tile, float delay);
    platform::Sequence fadeIndividual(platform::Object* letterTile, bool showing);

    // Engine hooks.
    void created() override;
    void update() override;
    void onDestroy() override;

  private:
    float intervalOf(std::size_t group) const;  // intervals[group], 0 when not configured
    void listenToTheBoard();                    // the board's fades, for the current animator

    platform::Listenings heard;  // the board's events this animator answers
};

}  // namespace plumtrel
