// Laying out labels: runs of several sizes on one baseline, alignment, line breaks.
#include <gtest/gtest.h>

#include "platform/render/TextLayout.hpp"

namespace {

using platform::Text;
using platform::TextRun;
using platform::UiRect;
using platform::Vec2;

// A font whose every character is half an em wide and as tall as the capitals; a space is a
// quarter em with no picture.
platform::FontMetrics evenFont() {
    platform::FontMetrics font;
    font.ascent = 0.8f;
    font.descent = -0.2f;
    font.lineGap = 0.0f;
    font.capHeight = 0.7f;
    for (char32_t c : std::u32string(U"ABCDEFGMPH0123456789?")) {
        platform::GlyphMetrics g;
        g.advance = 0.5f;
        g.quadMin = {0.0f, 0.0f};
        g.quadMax = {0.5f, 0.7f};
        font.glyphs[c] = g;
    }
    font.glyphs[U' '].advance = 0.25f;
    return font;
}

TEST(TextLayout, RunsOfDifferentSizesShareTheBaselineAndFollowEachOther) {
    const auto font = evenFont();
    auto layout = platform::layoutText({{"42", 100.0f}, {"MPH", 75.0f}}, font,
                                       UiRect{{0, 0}, {400, 100}}, Text::Align::Center);
    ASSERT_EQ(layout.lineWidths.size(), 1u);
    EXPECT_FLOAT_EQ(layout.lineWidths[0], 2 * 50.0f + 3 * 37.5f);
    ASSERT_EQ(layout.glyphs.size(), 5u);
    const float lefts[] = {93.75f, 143.75f, 193.75f, 231.25f, 268.75f};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(layout.glyphs[i].min.x, lefts[i]) << i;
        // Centred on the capitals of the first line: baseline 50 + 35 - 70.
        EXPECT_FLOAT_EQ(layout.glyphs[i].min.y, 15.0f) << i;
    }
    EXPECT_FLOAT_EQ(layout.glyphs[0].max.y - layout.glyphs[0].min.y, 70.0f);
    EXPECT_FLOAT_EQ(layout.glyphs[4].max.y - layout.glyphs[4].min.y, 52.5f);
}

TEST(TextLayout, AlignsEachLineInsideTheBox) {
    const auto font = evenFont();
    struct Case {
        Text::Align align;
        float firstLeft;
    };
    for (Case c : {Case{Text::Align::Left, 10.0f}, Case{Text::Align::Center, 150.0f},
                   Case{Text::Align::Right, 290.0f}}) {
        auto layout =
            platform::layoutText({{"AB", 100.0f}}, font, UiRect{{10, 0}, {390, 50}}, c.align);
        ASSERT_EQ(layout.glyphs.size(), 2u);
        EXPECT_FLOAT_EQ(layout.glyphs[0].min.x, c.firstLeft);
    }
}

TEST(TextLayout, BreaksAtTheLastSpaceWhenALineGrowsTooWide) {
    const auto font = evenFont();
    UiRect box{{0, 0}, {200, 300}};
    auto layout = platform::layoutText({{"AB CD", 100.0f}}, font, box, Text::Align::Left);
    ASSERT_EQ(layout.lineWidths.size(), 2u);
    EXPECT_FLOAT_EQ(layout.lineWidths[0], 100.0f);  // the space at the break is dropped
    EXPECT_FLOAT_EQ(layout.lineWidths[1], 100.0f);
    // The block (capitals of the first line plus one line height) is centred.
    EXPECT_FLOAT_EQ(layout.baselines[0], 150.0f + 85.0f - 70.0f);
    EXPECT_FLOAT_EQ(layout.baselines[1], layout.baselines[0] - 100.0f);
    EXPECT_FLOAT_EQ(layout.glyphs[2].min.x, 0.0f);  // "C" starts the second line

    // A word wider than the box has nowhere to break and runs over.
    auto single = platform::layoutText({{"ABCDEFG", 100.0f}}, font, box, Text::Align::Left);
    EXPECT_EQ(single.lineWidths, (std::vector<float>{350.0f}));
}

TEST(TextLayout, NewlinesStartLinesAndBlankLinesKeepTheirHeight) {
    const auto font = evenFont();
    auto layout = platform::layoutText({{"A\n\nB", 100.0f}}, font, UiRect{{0, 0}, {500, 500}},
                                       Text::Align::Center);
    ASSERT_EQ(layout.baselines.size(), 3u);
    EXPECT_FLOAT_EQ(layout.baselines[0] - layout.baselines[2], 200.0f);
    EXPECT_EQ(layout.glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(layout.lineWidths[1], 0.0f);
}

TEST(TextLayout, CharactersTheFontLacksShowAsQuestionMarks) {
    auto font = evenFont();
    font.glyphs[U'?'].uvMin = {0.25f, 0.5f};
    auto layout = platform::layoutText({{"A\xC3\xA9", 100.0f}}, font, UiRect{{0, 0}, {500, 100}},
                                       Text::Align::Left);
    ASSERT_EQ(layout.glyphs.size(), 2u);
    EXPECT_EQ(layout.glyphs[1].uvMin, (Vec2{0.25f, 0.5f}));
    EXPECT_TRUE(
        platform::layoutText({}, font, UiRect{{0, 0}, {10, 10}}, Text::Align::Left).glyphs.empty());
}

TEST(TextLayout, DecodesUtf8AndReplacesMalformedBytes) {
    EXPECT_EQ(platform::decodeUtf8("x\xC3\x97"
                                   "2"),
              (std::u32string{U'x', U'\u00D7', U'2'}));
    EXPECT_EQ(platform::decodeUtf8("\xE2\x80\xA6"), std::u32string{U'\u2026'});
    EXPECT_EQ(platform::decodeUtf8("a\xFF"), (std::u32string{U'a', U'\uFFFD'}));
    EXPECT_EQ(platform::decodeUtf8("\xC3"), std::u32string{U'\uFFFD'});  // cut short
    EXPECT_EQ(platform::decodeUtf8("\xC3(a"), (std::u32string{U'\uFFFD', U'(', U'a'}));
}

}  // namespace

namespace {

// Large text: a label with room grows by the scale, one that would break onto another line or
// leave its box grows by half the step, and one with no room at all keeps its size.
TEST(TextLayout, ScaledTextGrowsOnlyAsFarAsItsBoxAllows) {
    const auto font = evenFont();
    struct Case {
        const char* name;
        float boxWidth;  // the label "ABCD" at 100 is 200 wide, 70 tall
        float boxHeight;
        float drawnSize;  // the size the glyphs come out at
    };
    for (const Case c : {Case{"room to spare", 400, 200, 120}, Case{"room for half", 225, 200, 110},
                         Case{"no room", 205, 200, 100}, Case{"too low", 400, 72, 100}}) {
        auto layout = platform::layoutScaledText({{"ABCD", 100.0f}}, font,
                                                 UiRect{{0, 0}, {c.boxWidth, c.boxHeight}},
                                                 Text::Align::Center, 1.2f);
        ASSERT_EQ(layout.lineWidths.size(), 1u) << c.name;
        ASSERT_FALSE(layout.glyphs.empty()) << c.name;
        EXPECT_FLOAT_EQ(layout.glyphs.front().size, c.drawnSize) << c.name;
    }
    // A scale of 1 is the label as it is.
    auto same = platform::layoutScaledText({{"ABCD", 100.0f}}, font, UiRect{{0, 0}, {400, 200}},
                                           Text::Align::Center, 1.0f);
    EXPECT_FLOAT_EQ(same.glyphs.front().size, 100.0f);
}

}  // namespace
