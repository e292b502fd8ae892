/*
 * Sets the points' x on every update by whether the bonus label has text, and keeps their y as it
 * is.
 */
#include "board/wordbar/PointsChip.hpp"

#include "platform/core/Object.hpp"
#include "platform/ui/Text.hpp"

namespace plumtrel {

void PointsChip::update() {
    if (points == nullptr)
        return;
    const bool withBonus = bonus != nullptr && !bonus->text.empty();
    platform::Object& label = points->object();
    label.setAnchoredPosition({withBonus ? besideBonus : 0.0f, label.anchoredPosition().y});
}

}  // namespace plumtrel
