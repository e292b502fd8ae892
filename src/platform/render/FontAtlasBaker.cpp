/*
 * Turns a TrueType font into one distance-field picture with metrics measured in ems. The font is
 * checked, its glyphs are rendered one by one and given places on shelves, and only then is the
 * picture's height chosen and the bitmaps copied in. The rendered glyphs are held in memory
 * between those two passes because the texture coordinates divide by the final height.
 */
#include "platform/render/FontAtlasBaker.hpp"

#include <algorithm>  // Required for: std::copy_n, std::max
#include <optional>
#include <stdexcept>  // Required for: std::runtime_error
#include <string>
#include <string_view>
#include <utility>  // Required for: std::move

#include "platform/render/FontCheck.hpp"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>  // Required for: glyph outlines and distance fields

namespace platform {
namespace {

constexpr int kAtlasWidth = 1024;

// Characters the game's labels use: printable ASCII but for the signs none of them shows
// (each glyph is about 0.2 kB of the page's download); any other shows as '?'.
std::vector<char32_t> bakedCodepoints() {
    constexpr std::u32string_view kUnused = U"$&*@^`|~";
    std::vector<char32_t> all;
    // Codes 32 to 126 are 95 characters; without the eight unused signs 87 remain.
    for (char32_t c = 32; c < 127; ++c) {
        if (kUnused.find(c) == std::u32string_view::npos)
            all.push_back(c);
    }
    return all;
}

struct BakedGlyph {
    char32_t codepoint;
    int width = 0, height = 0, xoff = 0, yoff = 0;  // bitmap size and offset from the pen
    int x = 0, y = 0;                               // place in the atlas
    float advance = 0.0f;                           // pixels
    std::vector<unsigned char> pixels;              // width * height distances
};

}  // namespace

FontAtlas bakeFontAtlas(std::span<const unsigned char> ttf) {
    // Checked first: stb_truetype reads wherever the file's offsets point. The cap height is
    // measured on H, which goes last.
    std::vector<char32_t> codepoints = bakedCodepoints();
    // H is already in the list; this second entry makes its glyph index the last one, and the
    // baking loop stops one short so that it is not baked twice.
    codepoints.push_back(U'H');
    std::string why;
    const std::optional<std::vector<int>> glyphIndexes = checkedGlyphs(ttf, codepoints, why);
    stbtt_fontinfo info;
    if (!glyphIndexes || !stbtt_InitFont(&info, ttf.data(), 0))
        throw std::runtime_error("not a sound TrueType font: " + why);

    FontAtlas atlas;
    FontMetrics& metrics = atlas.metrics;
    // Scales font units so that one em spans 32 pixels. Dividing by the same 32 afterwards gives
    // ems, which do not depend on the baking size.
    float scale = stbtt_ScaleForMappingEmToPixels(&info, kFontBakePixels);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    metrics.ascent = static_cast<float>(ascent) * scale / kFontBakePixels;
    metrics.descent = static_cast<float>(descent) * scale / kFontBakePixels;
    metrics.lineGap = static_cast<float>(lineGap) * scale / kFontBakePixels;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The top of H's box above the baseline is the cap height; without an outline the field keeps
    // its default.
    if (stbtt_GetGlyphBox(&info, glyphIndexes->back(), &x0, &y0, &x1, &y1))
        metrics.capHeight = static_cast<float>(y1) * scale / kFontBakePixels;

    // Distance fields of every glyph, packed onto shelves.
    const float distanceScale = static_cast<float>(kFontOnEdge) / kFontPadding;
    std::vector<BakedGlyph> glyphs;
    // Starting at 1 and stepping by size + 1 leaves an empty texel around each glyph, so that
    // blended sampling at its border does not pick up a neighbour.
    int shelfX = 1, shelfY = 1, shelfHeight = 0;
    for (std::size_t i = 0; i + 1 < codepoints.size(); ++i) {
        const char32_t codepoint = codepoints[i];
        const int index = (*glyphIndexes)[i];
        // Index 0 is the font's missing-glyph entry, so a character the font lacks gets no metrics
        // here. The space is let through.
        if (index == 0 && codepoint != U' ')
            continue;
        BakedGlyph glyph;
        glyph.codepoint = codepoint;
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
        glyph.advance = static_cast<float>(advance) * scale;
        // The distance scale is 128 / 4 = 32 levels a pixel: the value falls from 128 on the
        // outline to 0 four pixels outside, just where the padding ends.
        unsigned char* sdf =
            stbtt_GetGlyphSDF(&info, scale, index, kFontPadding, kFontOnEdge, distanceScale,
                              &glyph.width, &glyph.height, &glyph.xoff, &glyph.yoff);
        // No bitmap comes back for a glyph without an outline, such as the space; it stays in the
        // list with size 0 for its advance.
        if (sdf != nullptr) {
            glyph.pixels.assign(sdf, sdf + glyph.width * glyph.height);
            stbtt_FreeSDF(sdf, nullptr);
            // A glyph 30 wide still fits at x = 993 (993 + 30 + 1 = 1024) but at 994 opens a new
            // shelf below the tallest glyph of this one.
            if (shelfX + glyph.width + 1 > kAtlasWidth) {
                shelfX = 1;
                shelfY += shelfHeight + 1;
                shelfHeight = 0;
            }
            glyph.x = shelfX;
            glyph.y = shelfY;
            shelfX += glyph.width + 1;
            shelfHeight = std::max(shelfHeight, glyph.height);
        } else {
            glyph.width = glyph.height = 0;
        }
        glyphs.push_back(std::move(glyph));
    }
    atlas.width = kAtlasWidth;
    atlas.height = 1;
    // Doubles to a power of two that holds the last shelf and its margin: 120 + 40 + 1 = 161 gives
    // 256.
    while (atlas.height < shelfY + shelfHeight + 1)
        atlas.height *= 2;

    // Zero reads as far outside any outline, so the gaps between glyphs draw nothing.
    atlas.pixels.assign(static_cast<std::size_t>(atlas.width) * atlas.height, 0);
    const float w = static_cast<float>(atlas.width), h = static_cast<float>(atlas.height);
    for (const BakedGlyph& g : glyphs) {
        for (int row = 0; row < g.height; ++row) {
            std::copy_n(g.pixels.begin() + row * g.width, g.width,
                        atlas.pixels.begin() + (g.y + row) * atlas.width + g.x);
        }
        GlyphMetrics m;
        m.advance = g.advance / kFontBakePixels;
        // Bitmap offsets count downwards and quads upwards, hence the minus signs: yoff -27 and
        // height 31 span -4/32 = -0.125 to 27/32 = 0.84375 em. uvMin takes the bitmap's bottom row
        // to match quadMin, as row 0 is the top.
        if (g.width > 0) {
            m.quadMin = {static_cast<float>(g.xoff) / kFontBakePixels,
                         -static_cast<float>(g.yoff + g.height) / kFontBakePixels};
            m.quadMax = {static_cast<float>(g.xoff + g.width) / kFontBakePixels,
                         -static_cast<float>(g.yoff) / kFontBakePixels};
            m.uvMin = {static_cast<float>(g.x) / w, static_cast<float>(g.y + g.height) / h};
            m.uvMax = {static_cast<float>(g.x + g.width) / w, static_cast<float>(g.y) / h};
        }
        metrics.glyphs[g.codepoint] = m;
    }
    return atlas;
}

}  // namespace platform
