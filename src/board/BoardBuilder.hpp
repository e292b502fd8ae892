#pragma once
#include <vector>

namespace platform {
class Object;
class UiLine;
}  // namespace platform

namespace plumtrel {

class LetterBox;
class Master;
class ShuffleButtonScript;
class WordBox;

// The parts of a board built by buildBoard, for scenes and tests that drive it.
struct BoardParts {
    platform::Object& area;         // "BoardArea": everything of the board
    platform::Object& board;        // "Board": the tiles' parent, carries the Master
    Master& master;                 // the board controller
    std::vector<LetterBox*> tiles;  // "Tile0".."Tile8" in ring order
    WordBox& wordBox;               // "WordBar"
    platform::UiLine& dragLine;     // "DragLine", shared by the tiles
    platform::Object& checkButton;  // "CheckButton"
    ShuffleButtonScript& shuffle;   // on "ShuffleButton"
};

// Builds the word board under `canvas` (an object with a CanvasScaler and a RectTransform),
// laid out for the 1080 x 1920 reference canvas with the board in the lower half: nine tiles
// on a ring with the check button in its middle, the word bar and the previews above it, the
// multiplier badge, the coin counter and the bonus pop-ups, and the shuffle button.
BoardParts buildBoard(platform::Object& canvas);

}  // namespace plumtrel
