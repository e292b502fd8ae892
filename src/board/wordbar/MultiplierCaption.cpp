/*
 * Rewrites the label on every update from the board's multiplier; at 1 or below it leaves the text
 * alone, so the board's emptying of it stands.
 */
#include "board/wordbar/MultiplierCaption.hpp"

#include <string>

#include "board/Master.hpp"
#include "platform/core/GccWarnings.hpp"
#include "platform/ui/Text.hpp"

namespace plumtrel {

PLUMTREL_STRING_JOIN_WARNINGS_OFF  // "x" + a temporary string, see GccWarnings.hpp
void MultiplierCaption::update() {
    const Master* board = Master::master;
    if (label == nullptr || board == nullptr || board->multiplier <= 1)
        return;
    label->text = "x" + std::to_string(board->multiplier);
}
PLUMTREL_STRING_JOIN_WARNINGS_ON

}  // namespace plumtrel
