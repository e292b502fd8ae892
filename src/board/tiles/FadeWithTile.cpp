/*
 * Copies a body's fade to the part it belongs with on each update, as a share of the body's full
 * alpha.
 */
#include "board/tiles/FadeWithTile.hpp"

#include <algorithm>  // Required for: std::clamp

#include "platform/core/Object.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace plumtrel {

void FadeWithTile::update() {
    if (tileBody == nullptr || shownAlpha <= 0.0f)
        return;
    // With shownAlpha 0.8, a body at 0.4 gives 0.5; one at 0.85 is clamped to 1.
    const float alpha = std::clamp(tileBody->alpha() / shownAlpha, 0.0f, 1.0f);
    if (auto* badge = object().get<platform::Image>())
        badge->setAlpha(alpha);
    for (const auto& child : object().children()) {
        if (auto* caption = child->get<platform::Text>())
            caption->setAlpha(alpha);
    }
}

}  // namespace plumtrel
