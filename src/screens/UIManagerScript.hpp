#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Sequence.hpp"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace plumtrel {

// The screen manager. This first version offers the calls the board and the course make;
// the screens and their transitions follow with the menu.
class UIManagerScript : public platform::Behaviour<UIManagerScript> {
  public:
    static UIManagerScript* instance;  // the one live screen manager

    bool fromTutorial = false;                     // the game was entered from the tutorial
    std::vector<platform::Image*> outofTimeImage;  // images of the out-of-time offer
    std::vector<platform::Text*> outofTimeText;    // labels of the out-of-time offer

    void toggleObjects(bool show);        // shows or hides the menu objects
    platform::Sequence menuTransition();  // back to the menu from a level
    // Fades a screen group's images and labels to `fade` over `duration` seconds.
    void fadeEndcard(const std::vector<platform::Image*>& images,
                     const std::vector<platform::Text*>& texts, float fade, float duration);

    void created() override;
    void onDestroy() override;
};

}  // namespace plumtrel
