#pragma once
#include "platform/core/Component.hpp"

namespace platform {
class Image;
}

namespace plumtrel {

// Fades a part of a letter tile (a badge, the opaque base under the body) or of a button
// together with it: the part's image and the labels right under it follow the alpha of the
// tile's body (or the button's plate), which the animations fade in and out, so no part stays
// behind where a tile or a button has faded away.
class FadeWithTile : public platform::Behaviour<FadeWithTile> {
  public:
    platform::Image* tileBody = nullptr;  // the image of the tile's body
    float shownAlpha = 0.8f;  // configured: the body's alpha when the tile is fully shown

    // Engine hooks.
    void update() override;
};

}  // namespace plumtrel
