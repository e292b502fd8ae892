#pragma once
#include <vector>

#include "platform/render/FontMetrics.hpp"

namespace platform {

// A font's glyphs as one signed-distance picture: a byte per texel, kFontOnEdge on a
// glyph's outline, rising inside it and falling outside. Row 0 is the top (v = 0).
struct FontAtlas {
    int width = 0;                      // texels across
    int height = 0;                     // texels down
    std::vector<unsigned char> pixels;  // width * height distances, row by row
    FontMetrics metrics;                // where each glyph lies in it and on the baseline
};

// 32 texels an em: the labels' rounded letters stay sharp drawn three times larger, and the
// picture is a quarter of one at 64 (brotli: 27 kB against 61 kB of the page's download).
inline constexpr float kFontBakePixels = 32.0f;  // one em in the atlas
inline constexpr int kFontPadding = 4;           // distance field reach around each glyph
inline constexpr unsigned char kFontOnEdge = 128;

}  // namespace platform
