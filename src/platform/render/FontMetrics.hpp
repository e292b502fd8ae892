#pragma once
#include <unordered_map>

#include "platform/core/Math.hpp"

namespace platform {

// Where one glyph sits, in units of the font size (1 = one em) with y up from the baseline,
// and where its picture is in the glyph atlas.
struct GlyphMetrics {
    float advance = 0.0f;  // how far the pen moves after it
    Vec2 quadMin;          // lower-left of its picture relative to the pen on the baseline
    Vec2 quadMax;          // upper-right
    Vec2 uvMin;            // atlas coordinates of quadMin (0..1, v down the atlas)
    Vec2 uvMax;            // atlas coordinates of quadMax
};

// The measurements of a baked font that text layout needs.
struct FontMetrics {
    float ascent = 0.8f;                                // above the baseline, ems
    float descent = -0.2f;                              // below the baseline (negative), ems
    float lineGap = 0.0f;                               // extra space between lines, ems
    float capHeight = 0.7f;                             // height of the capitals, ems
    std::unordered_map<char32_t, GlyphMetrics> glyphs;  // by code point

    // The glyph of a code point; characters the font lacks show as '?', or nothing.
    const GlyphMetrics* find(char32_t codepoint) const {
        auto it = glyphs.find(codepoint);
        if (it == glyphs.end())
            it = glyphs.find(U'?');
        return it != glyphs.end() ? &it->second : nullptr;
    }
    float lineHeight() const { return ascent - descent + lineGap; }
};

}  // namespace platform
