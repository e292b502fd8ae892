/*
 * Hands presses to the bar through `WordBox::wordBox`; without a bar they do nothing.
 */
#include "board/wordbar/WordBoxCorner.hpp"

#include "board/wordbar/WordBox.hpp"

namespace plumtrel {

void WordBoxCorner::onPointerDown(const platform::PointerEvent&) {
    if (WordBox* bar = WordBox::wordBox)
        bar->pressed();
}

}  // namespace plumtrel
