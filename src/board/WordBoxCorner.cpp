/*
 * Passes a press on this element to the current WordBox, if any.
 */
#include "board/WordBoxCorner.hpp"

#include "board/WordBox.hpp"

namespace plumtrel {

void WordBoxCorner::onPointerDown(const platform::PointerEvent&) {
    if (WordBox* bar = WordBox::wordBox)
        bar->pressed();
}

}  // namespace plumtrel
