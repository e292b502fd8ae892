#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Sequence.hpp"

namespace platform {
class Animator;
class Image;
class Object;
class Scrollbar;
class Text;
class UiLine;
}  // namespace platform

namespace plumtrel {

// The screen manager. This version holds the level's own screen: the fade of a screen group,
// the start of play without a countdown and the finish of play; the menu, its transitions,
// the countdown and the end card follow with the menu screens.
class UIManagerScript : public platform::Behaviour<UIManagerScript> {
  public:
    static UIManagerScript* instance;  // the one live screen manager

    bool fromTutorial = false;                     // the game was entered from the tutorial
    std::vector<platform::Image*> outofTimeImage;  // images of the out-of-time offer
    std::vector<platform::Text*> outofTimeText;    // labels of the out-of-time offer
    std::vector<platform::Image*> gamebuttons;     // the in-level buttons
    std::vector<platform::Text*> gameTexts;        // the in-level labels
    platform::Animator* menuAnim = nullptr;        // the menu bird's animations (optional)
    platform::Object* menuButton = nullptr;        // the in-level menu button (optional)
    platform::Scrollbar* statsBar = nullptr;       // set to 0 when the clock starts (optional)
    platform::UiLine* lineRenderer = nullptr;      // the drag line through the picked tiles

    void toggleObjects(bool show);        // shows or hides the menu objects
    platform::Sequence menuTransition();  // back to the menu from a level
    // Fades a screen group's images, then its labels, to `fade` over `duration` seconds; an
    // image whose object carries a button takes presses only when faded in to exactly 1.
    void fadeEndcard(const std::vector<platform::Image*>& images,
                     const std::vector<platform::Text*>& texts, float fade, float duration);
    // Starts play at once, without the countdown: the flight, the clock and the scenery.
    platform::Sequence startLevel();
    // The finish of a level: play stops, the clock and the multiplier stop and the finish
    // music plays; a completed level's view glides on past the goal. The result card and the
    // end card follow with the end-card screens.
    platform::Sequence finishLevel();

    void created() override;
    void onDestroy() override;
};

}  // namespace plumtrel
