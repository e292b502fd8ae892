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
// on a ring (laid out evenly for the tiles a world uses) on a wheel with the check button in
// its middle; above it a row with the score, the multiplier badge, the word's value preview
// and the coin counter, and the word bar above that row; the bonus pop-ups; and the shuffle
// button in the lower right corner.
BoardParts buildBoard(platform::Object& canvas);

}  // namespace plumtrel
