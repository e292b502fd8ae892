#pragma once
#include <string>
#include <vector>

#include "platform/render/FontMetrics.hpp"
#include "platform/ui/Layout.hpp"
#include "platform/ui/Text.hpp"

namespace platform {

// A glyph placed in a label's own space (canvas units, y up).
struct GlyphQuad {
    Vec2 min;    // lower-left corner of its picture
    Vec2 max;    // upper-right corner
    Vec2 uvMin;  // atlas coordinates of min
    Vec2 uvMax;  // atlas coordinates of max
    float size;  // font size of its run
};

// A label laid out: its glyphs and the width of each of its lines.
struct TextLayout {
    std::vector<GlyphQuad> glyphs;  // in reading order; spaces have none
    std::vector<float> lineWidths;  // canvas units, one per line
    std::vector<float> baselines;   // height of each line's baseline
};

// Lays out rich-text runs in `box`: lines break at '\n' and, when a line grows wider than
// the box, at its last space; each line is aligned left, centred or right; the block is
// centred vertically on the capitals (the labels are mostly capitals and digits). Runs of
// different sizes share the baseline of their line.
TextLayout layoutText(const std::vector<TextRun>& runs, const FontMetrics& font, UiRect box,
                      Text::Align align);

// Lays the runs out `scale` times larger (large text) when that keeps the label's lines and
// goes no further outside the box than the label at its own size; else at half the step, else
// at its own size. A scale of 1 or less lays it out as it is.
TextLayout layoutScaledText(const std::vector<TextRun>& runs, const FontMetrics& font, UiRect box,
                            Text::Align align, float scale);

// The code points of UTF-8 text; malformed bytes become U+FFFD.
std::u32string decodeUtf8(const std::string& text);

}  // namespace platform
