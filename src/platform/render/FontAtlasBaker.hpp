#pragma once
#include <span>

#include "platform/render/FontAtlas.hpp"

namespace platform {

// Bakes the glyphs the game's labels use (printable ASCII and a few signs) from a TrueType
// font into a distance-field atlas. The same font always gives the same atlas. Throws
// std::runtime_error when `ttf` is not a TrueType font that checkedGlyphs finds sound.
FontAtlas bakeFontAtlas(std::span<const unsigned char> ttf);

}  // namespace platform
