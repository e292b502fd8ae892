/*
 * Turns text runs into placed glyph quads. Runs are decoded to code points, gathered into lines
 * that break at newlines or at the last space, and then each line is aligned and stacked down from
 * a baseline chosen to centre the block. The scaled variant repeats that whole layout at larger
 * sizes and keeps the first result that still fits as well as the unscaled one.
 */
#include "platform/render/TextLayout.hpp"

#include <algorithm>  // Required for: std::max

namespace platform {
namespace {

// One character of a line with its size and pen position.
struct Piece {
    char32_t codepoint;
    float size;
    float x;  // pen position at its start, from the start of the line
};

struct Line {
    std::vector<Piece> pieces;
    float width = 0.0f;  // pen position after the last piece
    float size = 0.0f;   // largest font size on the line
};

// A character the font lacks takes no width, and layoutText draws nothing for it.
float advanceOf(const FontMetrics& font, char32_t codepoint, float size) {
    const GlyphMetrics* glyph = font.find(codepoint);
    return glyph != nullptr ? glyph->advance * size : 0.0f;
}

// The pen position is the line's width before the advance is added, so pieces must be appended in
// reading order.
void append(Line& line, const FontMetrics& font, char32_t codepoint, float size) {
    line.pieces.push_back({codepoint, size, line.width});
    line.width += advanceOf(font, codepoint, size);
    line.size = std::max(line.size, size);
}

// Moves what follows the last space of `line` to a fresh line, dropping the space.
bool breakAtLastSpace(Line& line, Line& rest, const FontMetrics& font) {
    // The index is tested before it is decremented, so the unsigned count stops at zero without
    // wrapping.
    for (std::size_t i = line.pieces.size(); i-- > 0;) {
        if (line.pieces[i].codepoint != U' ')
            continue;
        if (i == 0)
            return false;  // a leading space is not a place to break
        // Both halves are appended anew because pen positions, widths and largest sizes all change
        // with the split.
        Line kept;
        for (std::size_t k = 0; k < i; ++k)
            append(kept, font, line.pieces[k].codepoint, line.pieces[k].size);
        for (std::size_t k = i + 1; k < line.pieces.size(); ++k)
            append(rest, font, line.pieces[k].codepoint, line.pieces[k].size);
        line = std::move(kept);
        return true;
    }
    return false;
}

std::vector<Line> breakLines(const std::vector<TextRun>& runs, const FontMetrics& font,
                             float maxWidth) {
    std::vector<Line> lines(1);
    constexpr float kSlack = 0.01f;  // rounding room before a line counts as too wide
    for (const TextRun& run : runs) {
        for (char32_t codepoint : decodeUtf8(run.text)) {
            Line& line = lines.back();
            if (codepoint == U'\n') {
                // A blank line has no piece to give it a height, so it takes the size of the run
                // holding the newline.
                if (line.size == 0.0f)
                    line.size = run.size;
                lines.emplace_back();
                continue;
            }
            float advance = advanceOf(font, codepoint, run.size);
            // A space never causes a break, so it may hang past the edge until the next visible
            // character. A maxWidth of zero or less turns wrapping off.
            if (maxWidth > 0.0f && codepoint != U' ' && !line.pieces.empty() &&
                line.width + advance > maxWidth + kSlack) {
                Line rest;
                // Without a usable space the line stays whole and grows past the box: words are
                // not split.
                if (breakAtLastSpace(line, rest, font))
                    lines.push_back(std::move(rest));
            }
            // Uses lines.back() again, since the push above may have moved the vector's storage
            // and left `line` dangling.
            append(lines.back(), font, codepoint, run.size);
        }
    }
    // Only lines still without a size are filled in, such as the empty one after a final newline.
    float fallback = runs.empty() ? 0.0f : runs.back().size;
    for (Line& line : lines) {
        if (line.size == 0.0f)
            line.size = fallback;
    }
    return lines;
}

}  // namespace

TextLayout layoutText(const std::vector<TextRun>& runs, const FontMetrics& font, UiRect box,
                      Text::Align align) {
    TextLayout layout;
    if (runs.empty())
        return layout;
    std::vector<Line> lines = breakLines(runs, font, box.size().x);

    // With capHeight 0.7, lineHeight() 1.2 and two lines of size 20, the block is 14 + 24 = 38
    // high. The first baseline is 5 above the centre and the second 19 below it, so the capitals
    // span 19 either way.
    float blockHeight = font.capHeight * lines.front().size;
    for (std::size_t i = 1; i < lines.size(); ++i)
        blockHeight += font.lineHeight() * lines[i].size;
    float baseline = box.center().y + blockHeight * 0.5f - font.capHeight * lines.front().size;

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (i > 0)
            baseline -= font.lineHeight() * line.size;
        float start = box.min.x;
        if (align == Text::Align::Center)
            start = box.center().x - line.width * 0.5f;
        else if (align == Text::Align::Right)
            start = box.max.x - line.width;
        layout.lineWidths.push_back(line.width);
        layout.baselines.push_back(baseline);
        for (const Piece& piece : line.pieces) {
            const GlyphMetrics* glyph = font.find(piece.codepoint);
            if (glyph == nullptr || glyph->quadMax.x <= glyph->quadMin.x ||
                glyph->quadMax.y <= glyph->quadMin.y)
                continue;  // nothing to draw (spaces)
            Vec2 pen{start + piece.x, baseline};
            layout.glyphs.push_back({pen + glyph->quadMin * piece.size,
                                     pen + glyph->quadMax * piece.size, glyph->uvMin, glyph->uvMax,
                                     piece.size});
        }
    }
    return layout;
}

namespace {

// How far the glyphs reach outside the box, at most, on any side.
float overflow(const TextLayout& layout, UiRect box) {
    // Starting from zero makes a layout wholly inside the box count as no overflow, never as a
    // negative one.
    float most = 0.0f;
    for (const GlyphQuad& glyph : layout.glyphs) {
        most = std::max({most, box.min.x - glyph.min.x, glyph.max.x - box.max.x,
                         box.min.y - glyph.min.y, glyph.max.y - box.max.y});
    }
    return most;
}

}  // namespace

TextLayout layoutScaledText(const std::vector<TextRun>& runs, const FontMetrics& font, UiRect box,
                            Text::Align align, float scale) {
    TextLayout own = layoutText(runs, font, box, align);
    if (scale <= 1.0f)
        return own;
    constexpr float kTolerance = 0.5f;  // canvas units: rounding, not a real overflow
    // The label's own overflow is the yardstick, so one that already sticks out can still be
    // enlarged if it gets no worse.
    const float allowed = overflow(own, box) + kTolerance;
    // For a scale of 2 this tries 2 and then 1.5.
    for (float tried : {scale, 1.0f + (scale - 1.0f) * 0.5f}) {
        std::vector<TextRun> larger = runs;
        for (TextRun& run : larger)
            run.size *= tried;
        TextLayout scaled = layoutText(larger, font, box, align);
        if (scaled.lineWidths.size() == own.lineWidths.size() && overflow(scaled, box) <= allowed)
            return scaled;
    }
    return own;
}

std::u32string decodeUtf8(const std::string& text) {
    std::u32string decoded;
    constexpr char32_t kReplacement = 0xFFFD;
    std::size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the number of continuation bytes; -1 marks a byte that
        // cannot start a character.
        int extra = byte < 0x80           ? 0
                    : (byte >> 5) == 0x6  ? 1
                    : (byte >> 4) == 0xE  ? 2
                    : (byte >> 3) == 0x1E ? 3
                                          : -1;
        // Also catches a sequence cut off by the end of the text, before the loop below would read
        // past it.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            decoded.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask strips the length bits: 0x1F, 0x0F or 0x07 remain for one, two or three extra
        // bytes.
        char32_t codepoint = extra == 0 ? byte : byte & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            codepoint = (codepoint << 6) | (next & 0x3F);
        }
        if (!valid) {
            decoded.push_back(kReplacement);
            // Skips only the lead byte, so a valid character that follows a broken sequence is
            // still decoded.
            ++i;
            continue;
        }
        decoded.push_back(codepoint);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return decoded;
}

}  // namespace platform
