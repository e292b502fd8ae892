#pragma once
#include "platform/core/Component.hpp"

namespace plumtrel {

// The level's end card. This version holds the star count of the run that the race standing
// writes and starts the finish of a level; the result card and the end card follow with the
// end-card screens.
class EndcardScript : public platform::Behaviour<EndcardScript> {
  public:
    static EndcardScript* instance;  // the one live end card component

    int stars = 0;  // stars of the current level, 0 to 3; 0 means not completed

    void showEndcard();  // starts the finish of a level
    void nextLevel();    // hides the end card's backdrop and stars

    void created() override;
    void onDestroy() override;
};

}  // namespace plumtrel
