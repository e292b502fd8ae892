/*
 * Writes the board's current multiplier into a label, such as "x2", on every update.
 */
#include "board/MultiplierCaption.hpp"

#include <string>

#include "board/Master.hpp"
#include "platform/ui/Text.hpp"

namespace plumtrel {

void MultiplierCaption::update() {
    const Master* board = Master::master;
    // At multiplier 1 the label keeps its last text; nothing here clears it.
    if (label == nullptr || board == nullptr || board->multiplier <= 1)
        return;
    label->text = "x" + std::to_string(board->multiplier);
}

}  // namespace plumtrel
