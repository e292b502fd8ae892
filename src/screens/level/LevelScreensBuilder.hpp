#pragma once

namespace platform {
class Object;
}

namespace plumtrel {

class EndcardScript;
class Master;
class UIManagerScript;

// Builds the screens of a level's start and end under `canvas` (an object with a CanvasScaler,
// drawn over the race and the board) for the 1080 x 1920 reference canvas, and hands them to
// the screen manager and the end card: the countdown label over the course; the dimming
// backdrop; the result panel with the verdict, the level's coins, NEXT ("nextButton") and the
// double-coins offer ("doubleCoinButton"); and the end card with the level's title, the three
// stars, the seven statistics boxes, NEXT LEVEL ("nextLevelButton") and RETRY
// ("retryLevelButton", whose button is "RetryButton"). Every button is bound to its command.
void buildLevelScreens(platform::Object& canvas, UIManagerScript& screens, EndcardScript& endcard,
                       Master& board);

}  // namespace plumtrel
