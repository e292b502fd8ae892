#include "platform/gles/Font.hpp"

#include <algorithm>  // Required for: std::max
#include <fstream>    // Required for: std::ifstream
#include <iterator>   // Required for: std::istreambuf_iterator
#include <stdexcept>  // Required for: std::runtime_error
#include <vector>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>  // Required for: glyph outlines and distance fields

namespace platform {
namespace {

constexpr int kAtlasWidth = 1024;
constexpr unsigned char kOnEdge = 128;  // distance value on the outline
// Characters the game's labels use: printable ASCII and a few signs.
std::vector<char32_t> bakedCodepoints() {
    std::vector<char32_t> all;
    for (char32_t c = 32; c < 127; ++c)
        all.push_back(c);
    for (char32_t c : {U'\u00D7', U'\u00B7', U'\u2022', U'\u2026', U'\u00E9', U'\u00A9'})
        all.push_back(c);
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

Font::Font(const std::filesystem::path& ttfFile) {
    std::ifstream in(ttfFile, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read font " + ttfFile.string());
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (data.empty() ||
        !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)))
        throw std::runtime_error("not a TrueType font: " + ttfFile.string());

    float scale = stbtt_ScaleForMappingEmToPixels(&info, kBakePixels);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    metrics_.ascent = static_cast<float>(ascent) * scale / kBakePixels;
    metrics_.descent = static_cast<float>(descent) * scale / kBakePixels;
    metrics_.lineGap = static_cast<float>(lineGap) * scale / kBakePixels;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (stbtt_GetCodepointBox(&info, 'H', &x0, &y0, &x1, &y1))
        metrics_.capHeight = static_cast<float>(y1) * scale / kBakePixels;

    // Distance fields of every glyph, packed onto shelves.
    const float distanceScale = static_cast<float>(kOnEdge) / kPadding;
    std::vector<BakedGlyph> glyphs;
    int shelfX = 1, shelfY = 1, shelfHeight = 0;
    for (char32_t codepoint : bakedCodepoints()) {
        int index = stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint));
        if (index == 0 && codepoint != U' ')
            continue;
        BakedGlyph glyph;
        glyph.codepoint = codepoint;
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
        glyph.advance = static_cast<float>(advance) * scale;
        unsigned char* sdf =
            stbtt_GetGlyphSDF(&info, scale, index, kPadding, kOnEdge, distanceScale, &glyph.width,
                              &glyph.height, &glyph.xoff, &glyph.yoff);
        if (sdf != nullptr) {
            glyph.pixels.assign(sdf, sdf + glyph.width * glyph.height);
            stbtt_FreeSDF(sdf, nullptr);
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
    int atlasHeight = 1;
    while (atlasHeight < shelfY + shelfHeight + 1)
        atlasHeight *= 2;

    std::vector<unsigned char> atlas(static_cast<std::size_t>(kAtlasWidth) * atlasHeight, 0);
    const float w = kAtlasWidth, h = static_cast<float>(atlasHeight);
    for (const BakedGlyph& g : glyphs) {
        for (int row = 0; row < g.height; ++row) {
            std::copy_n(g.pixels.begin() + row * g.width, g.width,
                        atlas.begin() + (g.y + row) * kAtlasWidth + g.x);
        }
        GlyphMetrics m;
        m.advance = g.advance / kBakePixels;
        if (g.width > 0) {
            m.quadMin = {static_cast<float>(g.xoff) / kBakePixels,
                         -static_cast<float>(g.yoff + g.height) / kBakePixels};
            m.quadMax = {static_cast<float>(g.xoff + g.width) / kBakePixels,
                         -static_cast<float>(g.yoff) / kBakePixels};
            m.uvMin = {static_cast<float>(g.x) / w, static_cast<float>(g.y + g.height) / h};
            m.uvMax = {static_cast<float>(g.x + g.width) / w, static_cast<float>(g.y) / h};
        }
        metrics_.glyphs[g.codepoint] = m;
    }

    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasWidth, atlasHeight, 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Font::~Font() {
    glDeleteTextures(1, &texture_);
}

}  // namespace platform
