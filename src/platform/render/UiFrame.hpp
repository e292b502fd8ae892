#pragma once
#include <optional>
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Layout.hpp"

namespace platform {

class Engine;
struct FontMetrics;

// One quad of the interface pass: a shape, a glyph or the bounds of a polyline, in screen
// pixels (origin lower-left, y up). Shapes carry their own coordinates so the shader can
// work out their anti-aliased edges wherever the quad is turned or scaled.
struct UiQuad {
    enum class Kind { Rounded, Ring, Glyph, Star, Line };
    Kind kind = Kind::Rounded;
    Vec2 corners[4];  // screen pixels, at local (min.x, min.y), (max.x, min.y), max, (min.x, max.y)
    Vec2 localMin;    // the shape's own coordinates at corners[0], pixels from its centre
    Vec2 localMax;    // ... at corners[2]
    Vec2 halfSize;    // half the shape's extent, pixels
    float radius = 0.0f;                    // corner radius (Rounded, Ring), pixels
    float thickness = 0.0f;                 // width of a ring, pixels
    Color color;                            // straight alpha; at the bottom of a gradient
    Color topColor;                         // at corners 2 and 3: the top, for a gradient
    Image::Fill fill = Image::Fill::Whole;  // how fillAmount cuts the shape
    float fillAmount = 1.0f;                // 0..1
    bool clockwise = true;                  // direction of a radial fill
    float weight = 0.0f;                    // glyphs: how far the outline grows, ems
    Vec2 uvMin;                             // glyph atlas coordinates at corners[0]
    Vec2 uvMax;                             // ... at corners[2]
    int line = -1;                          // Kind::Line: index into UiFrame::lines
    std::optional<UiRect> clip;             // screen pixels it shows in (under a RectMask)
};

// A thick polyline with round joints and ends, in screen pixels.
struct UiPolyline {
    std::vector<Vec2> points;  // at most kMaxPoints
    float width = 1.0f;        // pixels
    static constexpr std::size_t kMaxPoints = 32;
};

// Everything the interface pass draws in one frame, in drawing order.
struct UiFrame {
    std::vector<UiQuad> quads;      // in drawing order, the polylines' among them
    std::vector<UiPolyline> lines;  // the points of the Kind::Line quads
};

// Reads the interfaces of the loaded scenes: every active object with a CanvasScaler, in
// increasing sortOrder (ties in scene order), each drawn parents before children; a canvas
// under another one is drawn in its own turn. Without a font, labels are left out. Under a
// RectMask quads carry the mask's screen bounds as their clip, and those wholly outside it
// are left out.
UiFrame collectInterface(Engine& engine, const FontMetrics* font);

namespace ui_look {
inline constexpr float kEdgePixels = 1.5f;      // quads reach this far past their shape
inline constexpr float kRingThickness = 0.14f;  // of the ring's smaller side
inline constexpr float kTrackShade = 0.35f;     // slider tracks: the fill colour darkened...
inline constexpr float kTrackAlpha = 0.35f;     // ... and this translucent
inline constexpr float kBoldWeight = 0.022f;    // bold labels: outlines grown by this, ems
}  // namespace ui_look

}  // namespace platform
