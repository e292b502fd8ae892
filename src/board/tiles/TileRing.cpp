/*
 * Counts the active tiles on every update and places them again only when the count differs from
 * the last layout's.
 */
#include "board/tiles/TileRing.hpp"

#include <cmath>  // Required for: std::cos, std::sin
#include <vector>

#include "board/tiles/LetterBox.hpp"
#include "platform/core/Object.hpp"

namespace plumtrel {

void TileRing::start() {
    layOut();
}

void TileRing::update() {
    layOut();
}

void TileRing::layOut() {
    std::vector<platform::Object*> tiles;
    for (const auto& child : object().children()) {
        if (child->activeSelf() && child->get<LetterBox>() != nullptr)
            tiles.push_back(child.get());
    }
    const int count = static_cast<int>(tiles.size());
    if (count == laidOut_)
        return;
    laidOut_ = count;
    constexpr float kQuarterTurn = 1.57079633f;
    constexpr float kFullTurn = 6.28318531f;
    for (int i = 0; i < count; ++i) {
        // The angle falls from a quarter turn, so the tiles run clockwise: with eight tiles, i = 2
        // gives 1.571 - 1.571 = 0, the ring's right-hand side.
        const float angle = kQuarterTurn - kFullTurn * static_cast<float>(i) / count;
        tiles[static_cast<std::size_t>(i)]->setAnchoredPosition(
            {radius * std::cos(angle), radius * std::sin(angle)});
    }
}

}  // namespace plumtrel
