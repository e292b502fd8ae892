// What the interface pass reads from the scene: canvases in order, shapes in pixels, bars,
// lines in their parent's space and labels.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Object.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/render/FontMetrics.hpp"
#include "platform/render/UiFrame.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectMask.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiLine.hpp"
#include "support/Harness.hpp"

namespace {

using platform::Color;
using platform::Image;
using platform::Object;
using platform::UiQuad;
using platform::Vec2;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

struct InterfaceFrame : ::testing::Test {
    platform::Harness harness;

    platform::Engine& engine() { return harness.engine(); }
    void SetUp() override {
        engine().screen() = {540, 960, 160};  // half the reference canvas
        engine().scenes().add("ui", [](platform::Scene&) {});
        engine().scenes().loadNow("ui");
    }
    Object& canvas(const std::string& name, int sortOrder) {
        Object& c = engine().create(name);
        c.makeRect();
        c.add<platform::CanvasScaler>().sortOrder = sortOrder;
        return c;
    }
    // An element of `size` canvas units whose centre is `position` from its parent's centre.
    Object& element(Object& parent, const std::string& name, Vec2 position, Vec2 size) {
        Object& o = parent.createChild(name);
        o.makeRect().sizeDelta = size;
        o.setAnchoredPosition(position);
        return o;
    }
    Image& image(Object& parent, const std::string& name, Color color, Vec2 position = {},
                 Vec2 size = {100, 100}) {
        Image& made = element(parent, name, position, size).add<Image>();
        made.color = color;
        return made;
    }
    platform::UiFrame frame(const platform::FontMetrics* font = nullptr) {
        return platform::collectInterface(engine(), font);
    }
};

TEST_F(InterfaceFrame, CanvasesDrawBySortOrderAndParentsBeforeChildren) {
    Object& top = canvas("top", 2);
    image(top, "red", kRed);
    Object& bottom = canvas("bottom", 0);
    Image& blue = image(bottom, "blue", kBlue);
    image(blue.object(), "green", kGreen);
    image(bottom, "hidden", kRed).object().setActive(false);
    image(bottom, "disabled", kRed).setEnabled(false);
    image(bottom, "clear", kRed.withAlpha(0.0f));
    // A canvas inside another one is drawn in its own turn, here last.
    Object& nested = canvas("nested", 5);
    nested.setParent(&bottom);
    image(nested, "nestedBlue", kBlue);

    auto quads = frame().quads;
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_EQ(quads[0].color, kBlue);
    EXPECT_EQ(quads[1].color, kGreen);
    EXPECT_EQ(quads[2].color, kRed);
    EXPECT_EQ(quads[3].color, kBlue);
}

TEST_F(InterfaceFrame, ShapesArePlacedInScreenPixelsWithTheirOwnCoordinates) {
    Object& c = canvas("canvas", 0);
    Image& bar = image(c, "bar", kRed, {100, 0}, {200, 100});
    bar.cornerRadius = 24.0f;
    Image& round = image(c, "round", kGreen, {0, 300}, {200, 100});
    round.shape = Image::Shape::Circle;
    Image& ring = image(c, "ring", kBlue, {0, -300}, {100, 100});
    ring.shape = Image::Shape::Ring;
    ring.fill = Image::Fill::Radial;
    ring.fillAmount = 0.25f;
    image(c, "flat", kBlue).object().transform.localScale = {0, 0, 0};

    auto quads = frame().quads;
    ASSERT_EQ(quads.size(), 3u);
    const float pad = platform::ui_look::kEdgePixels;
    // Canvas (640, 960) is screen (320, 480): half size 50 x 25 pixels.
    EXPECT_EQ(quads[0].halfSize, (Vec2{50, 25}));
    EXPECT_EQ(quads[0].corners[0], (Vec2{270 - pad, 455 - pad}));
    EXPECT_EQ(quads[0].corners[2], (Vec2{370 + pad, 505 + pad}));
    EXPECT_EQ(quads[0].localMin, (Vec2{-50 - pad, -25 - pad}));
    EXPECT_FLOAT_EQ(quads[0].radius, 12.0f);
    EXPECT_FLOAT_EQ(quads[1].radius, 25.0f);  // a circle in a wide box is a pill
    EXPECT_EQ(quads[2].kind, UiQuad::Kind::Ring);
    EXPECT_EQ(quads[2].fill, Image::Fill::Radial);
    EXPECT_FLOAT_EQ(quads[2].fillAmount, 0.25f);
    EXPECT_FLOAT_EQ(quads[2].thickness, platform::ui_look::kRingThickness * 50.0f);

    ring.fillAmount = 0.0f;  // nothing of it shows
    EXPECT_EQ(frame().quads.size(), 2u);
}

TEST_F(InterfaceFrame, SlidersAndScrollbarsDrawATrackAndTheirPart) {
    Object& c = canvas("canvas", 0);
    Object& slider = element(c, "slider", {}, {400, 40});
    slider.add<Image>().color = kGreen;
    auto& value = slider.add<platform::Slider>();
    value.minValue = 10.0f;
    value.maxValue = 20.0f;
    value.value = 15.0f;
    Object& scroll = element(c, "scroll", {0, 400}, {40, 400});
    scroll.add<Image>().color = kBlue;
    auto& handle = scroll.add<platform::Scrollbar>();
    handle.value = 1.0f;
    handle.size = 0.25f;

    auto quads = frame().quads;
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_EQ(quads[0].halfSize, (Vec2{100, 10}));  // the track
    EXPECT_LT(quads[0].color.a, 1.0f);
    EXPECT_EQ(quads[1].color, kGreen);
    EXPECT_EQ(quads[1].halfSize, (Vec2{50, 10}));  // half full
    EXPECT_FLOAT_EQ(quads[1].corners[0].x + platform::ui_look::kEdgePixels, 170.0f);
    // The handle is the top quarter of the vertical bar, whose centre is at 680 pixels.
    EXPECT_EQ(quads[3].halfSize, (Vec2{10, 25}));
    EXPECT_FLOAT_EQ(quads[3].corners[2].y - platform::ui_look::kEdgePixels, 680.0f + 100.0f);

    value.value = 10.0f;  // empty: only the track
    EXPECT_EQ(frame().quads.size(), 3u);
}

TEST_F(InterfaceFrame, LinePointsAreAnchoredPositionsInTheParentsSpace) {
    Object& c = canvas("canvas", 0);
    Object& panel = element(c, "panel", {200, 0}, {600, 600});
    Object& holder = element(panel, "line", {-500, 500}, {10, 10});  // its own place is ignored
    auto& line = holder.add<platform::UiLine>();
    line.color = kRed;
    line.width = 30.0f;
    line.points = {{0, 0}, {100, 0}, {100, 100}};

    auto drawn = frame();
    ASSERT_EQ(drawn.lines.size(), 1u);
    ASSERT_EQ(drawn.quads.size(), 1u);
    EXPECT_EQ(drawn.quads[0].kind, UiQuad::Kind::Line);
    EXPECT_EQ(drawn.quads[0].line, 0);
    const auto& points = drawn.lines[0].points;
    EXPECT_EQ(points, (std::vector<Vec2>{{370, 480}, {420, 480}, {420, 530}}));
    EXPECT_FLOAT_EQ(drawn.lines[0].width, 15.0f);
    // The quad covers the line and its round ends.
    EXPECT_LE(drawn.quads[0].corners[0].x, 370.0f - 7.5f);
    EXPECT_GE(drawn.quads[0].corners[2].y, 530.0f + 7.5f);

    line.points.assign(70, Vec2{});  // long lines go in pieces that share their ends
    drawn = frame();
    ASSERT_EQ(drawn.lines.size(), 3u);
    EXPECT_EQ(
        drawn.lines[0].points.size() + drawn.lines[1].points.size() + drawn.lines[2].points.size(),
        70u + 2u);
}

TEST_F(InterfaceFrame, LabelsNeedAFontAndSpritesHaveTheirOwnArtwork) {
    Object& c = canvas("canvas", 0);
    auto& label = element(c, "label", {}, {600, 100}).add<platform::Text>();
    label.text = "A B";
    label.color = kBlue;
    Image& stars = image(c, "stars", Color::white(), {0, 300}, {300, 100});
    stars.shape = Image::Shape::Sprite;
    stars.sprite = "stars-2";

    platform::FontMetrics font;
    font.glyphs[U'A'] = {0.5f, {0, 0}, {0.5f, 0.7f}, {}, {}};
    font.glyphs[U'B'] = font.glyphs[U'A'];
    font.glyphs[U' '].advance = 0.25f;

    auto without = frame().quads;
    ASSERT_EQ(without.size(), 3u);  // only the stars
    for (const UiQuad& q : without)
        EXPECT_EQ(q.kind, UiQuad::Kind::Star);
    EXPECT_EQ(without[0].color, without[1].color);      // two lit...
    EXPECT_LT(without[2].color.a, without[0].color.a);  // ...one not

    auto with = frame(&font).quads;
    ASSERT_EQ(with.size(), 5u);
    EXPECT_EQ(with[0].kind, UiQuad::Kind::Glyph);
    EXPECT_EQ(with[1].kind, UiQuad::Kind::Glyph);
    EXPECT_EQ(with[0].color, kBlue);
    EXPECT_GT(with[0].weight, 0.0f);  // labels are bold unless told otherwise
}

TEST_F(InterfaceFrame, APadlockIsDrawnInsideItsRectAndAGradientFadesAsOneColour) {
    Object& c = canvas("canvas", 0);
    Image& lock = image(c, "lock", kRed, {}, {100, 100});
    lock.shape = Image::Shape::Sprite;
    lock.sprite = "padlock";
    Image& sky = image(c, "sky", kBlue.withAlpha(0.5f), {0, 300}, {400, 200});
    sky.topColor = kGreen;

    auto quads = frame().quads;
    ASSERT_EQ(quads.size(), 4u);  // the shackle, the body, the keyhole; the sky
    EXPECT_EQ(quads[0].kind, UiQuad::Kind::Ring);
    EXPECT_EQ(quads[1].kind, UiQuad::Kind::Rounded);
    EXPECT_EQ(quads[1].color, kRed);
    EXPECT_NE(quads[2].color, kRed);  // the keyhole is dark
    // The lock stays inside its 50 x 50 pixels around the centre (270, 480), pads aside.
    for (int i = 0; i < 3; ++i) {
        for (Vec2 corner : quads[i].corners) {
            EXPECT_GE(corner.x, 245.0f - platform::ui_look::kEdgePixels);
            EXPECT_LE(corner.x, 295.0f + platform::ui_look::kEdgePixels);
            EXPECT_GE(corner.y, 455.0f - platform::ui_look::kEdgePixels);
            EXPECT_LE(corner.y, 505.0f + platform::ui_look::kEdgePixels);
        }
    }
    EXPECT_EQ(quads[3].color, kBlue.withAlpha(0.5f));
    EXPECT_EQ(quads[3].topColor, kGreen.withAlpha(0.5f));  // faded with the bottom
    EXPECT_EQ(quads[0].topColor, quads[0].color);          // one colour elsewhere
}

TEST_F(InterfaceFrame, AMaskClipsWhatIsUnderItAndLeavesOutWhatItHides) {
    Object& c = canvas("canvas", 0);
    // A 400 x 200 mask at the centre: pixels (170, 430) to (370, 530).
    Image& window = image(c, "window", kBlue, {}, {400, 200});
    window.object().add<platform::RectMask>();
    image(window.object(), "inside", kRed, {0, 0}, {100, 100});
    image(window.object(), "across", kRed, {250, 0}, {200, 100});
    image(window.object(), "outside", kGreen, {500, 0}, {100, 100});
    // A smaller mask inside the first clips to the part they share.
    Object& inner = element(window.object(), "inner", {-200, 0}, {200, 400});
    inner.add<platform::RectMask>();
    image(inner, "deep", kRed, {}, {200, 400});
    image(c, "after", kGreen, {500, 0});  // beside the mask, not under it

    auto quads = frame().quads;
    ASSERT_EQ(quads.size(), 5u);
    platform::UiRect windowPixels{{170, 430}, {370, 530}};
    EXPECT_FALSE(quads[0].clip);  // the mask's own image is not clipped
    EXPECT_EQ(quads[1].clip, windowPixels);
    EXPECT_EQ(quads[2].clip, windowPixels);
    EXPECT_EQ(quads[3].clip, (platform::UiRect{{170, 430}, {220, 530}}));
    EXPECT_EQ(quads[4].color, kGreen);
    EXPECT_FALSE(quads[4].clip);

    window.object().get<platform::RectMask>()->setEnabled(false);
    EXPECT_EQ(frame().quads.size(), 6u);  // a switched-off mask clips nothing
}

}  // namespace
