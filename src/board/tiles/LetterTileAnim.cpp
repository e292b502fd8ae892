/*
 * Passes clip events on to `master`; the three known names return true even without a tile, and
 * other names return false.
 */
#include "board/tiles/LetterTileAnim.hpp"

#include "board/tiles/LetterBox.hpp"

namespace plumtrel {

bool LetterTileAnim::receive(std::string_view message) {
    if (message == "warning") {
        if (master != nullptr)
            master->startShake();
    } else if (message == "gameOver") {
        if (master != nullptr)
            master->gameOver();
    } else if (message != "changeSpeed") {
        return false;
    }
    return true;
}

}  // namespace plumtrel
