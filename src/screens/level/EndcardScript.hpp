#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Listenings.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Sequence.hpp"

namespace platform {
class Image;
class Object;
}  // namespace platform

namespace plumtrel {

// The finish of a level: holds the stars of the run that the race standing tells it, starts the
// finish on the screen manager, pays the level's coins into the purse, and bursts the stars
// on the end card.
class EndcardScript : public platform::Behaviour<EndcardScript> {
  public:
    static EndcardScript* instance;  // the one live end card component

    platform::Image* background = nullptr;    // the dimming backdrop; catches presses when on
    platform::Color starCompleteColor;        // colour of every star in the burst
    platform::Object* starsParent = nullptr;  // child i is star i; its first child the unearned
    int stars = 0;  // stars of the current level, 0 to 3; 0 means not completed; the race tells it
    bool levelEnded = false;  // this run's finish has started; cleared when the clock starts
    bool newBest = false;     // this run beat the level's best score; cleared likewise

    void showEndcard();  // starts the finish of a level, once per run
    void showStars();    // starts the star burst
    platform::Sequence burstStar(int id, double delay, bool complete);
    void nextLevel();  // hides the end card's backdrop and stars
    // Stops the star burst where it is, its fades with it, so that a later hiding holds.
    void stopStars();

    void created() override;
    void onDestroy() override;

  private:
    platform::Listenings heard;  // the board's "next", the standing's verdict, the end of the run
    std::vector<platform::Vec3> starPlaces_;  // where each star rests, taken at the first burst
};

}  // namespace plumtrel
