/*
 * Flattens the active interface into one list of screen-space quads, in drawing order. Canvases
 * are gathered from the engine's roots and sorted, then each tree is walked parent first, so
 * children land over their parents and later siblings over earlier ones. Each object's image, text
 * and line become quads through the helpers below, most of which end in addShape. Masks narrow a
 * clip rectangle that is handed down the walk and stamped on the quads, and long lines keep their
 * points in a side list that quads refer to by index.
 */
#include "platform/render/UiFrame.hpp"

#include <algorithm>  // Required for: std::stable_sort, std::min, std::max
#include <charconv>   // Required for: std::from_chars
#include <string_view>

#include "platform/core/AccessChoices.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/render/FontMetrics.hpp"
#include "platform/render/TextLayout.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Layout.hpp"
#include "platform/ui/RectMask.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiLine.hpp"

namespace platform {
namespace {

using Kind = UiQuad::Kind;

constexpr Color kStarGold = Color::rgb8(0xFFC83D);
constexpr Color kStarEmpty = Color::rgb8(0xFFFFFF, 100);
constexpr Color kCoinGold = Color::rgb8(0xFFC312);
constexpr Color kCoinRim = Color::rgb8(0xE69A00);
constexpr Color kKeyhole = Color::rgb8(0x1E2A4A);
constexpr float kHuge = 1.0e6f;  // a corner radius that always clamps to a full round

Color times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The limit is about half of one 8-bit alpha step, below which a colour would not show.
bool visible(Color c) {
    return c.a > 0.002f;
}

// Adds a shape covering `rect` (in the element's own canvas units) placed by `map`.
void addShape(UiFrame& frame, const Affine2& map, UiRect rect, UiQuad quad, float radiusUnits,
              float thicknessUnits = 0.0f) {
    float sx = map.scaleX(), sy = map.scaleY();
    Vec2 size = rect.size();
    // The scale test also guards the divisions by sx and sy below.
    if (sx < 1e-4f || sy < 1e-4f || size.x <= 0.0f || size.y <= 0.0f || !visible(quad.color))
        return;
    constexpr float kPad = ui_look::kEdgePixels;
    Vec2 half{size.x * 0.5f * sx, size.y * 0.5f * sy};
    // The margin is a fixed number of pixels, so it is divided by the scale before the corners are
    // mapped. At a scale of 2 each side grows by half of kPad in canvas units.
    Vec2 padUnits{kPad / sx, kPad / sy};
    Vec2 lo = rect.min - padUnits, hi = rect.max + padUnits;
    quad.corners[0] = map.apply(lo);
    quad.corners[1] = map.apply({hi.x, lo.y});
    quad.corners[2] = map.apply(hi);
    quad.corners[3] = map.apply({lo.x, hi.y});
    // Local coordinates are pixels from the shape's centre, margin included, while halfSize leaves
    // the margin out. An element 10 units wide at scale 2 has a half width of 10 pixels.
    quad.localMin = {-half.x - kPad, -half.y - kPad};
    quad.localMax = {half.x + kPad, half.y + kPad};
    quad.halfSize = half;
    float scale = 0.5f * (sx + sy);
    // The radius cannot exceed half the shorter side, which is why passing kHuge gives circles and
    // pill ends.
    quad.radius = std::clamp(radiusUnits * scale, 0.0f, std::min(half.x, half.y));
    quad.thickness = thicknessUnits * scale;
    frame.quads.push_back(quad);
}

UiQuad shapeOf(Kind kind, Color color) {
    UiQuad quad;
    quad.kind = kind;
    quad.color = color;
    // Equal colours mean no gradient; addImage overrides the top one when the image asks for it.
    quad.topColor = color;
    return quad;
}

// "star": one star in the image's colour; "star-empty": one star not earned, dimmed.
bool addOneStar(UiFrame& frame, const Affine2& map, UiRect rect, const Image& image) {
    if (image.sprite != "star" && image.sprite != "star-empty")
        return false;
    Color artwork = image.sprite == "star" ? Color::white() : kStarEmpty;
    Vec2 size = rect.size();
    float cell = std::min(size.x, size.y);
    Vec2 c = rect.center();
    // The star sits in the largest centred square that fits, so an oblong rect does not stretch
    // it.
    UiRect star{{c.x - cell * 0.5f, c.y - cell * 0.5f}, {c.x + cell * 0.5f, c.y + cell * 0.5f}};
    addShape(frame, map, star, shapeOf(Kind::Star, times(artwork, image.color)), 0.0f);
    return true;
}

// "stars-N": three stars in a row, the first N of them lit.
bool addStars(UiFrame& frame, const Affine2& map, UiRect rect, const Image& image) {
    constexpr std::string_view kPrefix = "stars-";
    std::string_view name = image.sprite;
    if (name.substr(0, kPrefix.size()) != kPrefix)
        return false;
    int lit = 0;
    std::string_view count = name.substr(kPrefix.size());
    auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), lit);
    // The whole rest of the name must be a number: "stars-2" passes, while "stars-" and "stars-2x"
    // are turned down and left to the other sprite helpers.
    if (error != std::errc() || end != count.data() + count.size())
        return false;
    Vec2 size = rect.size();
    // A rect of 90 by 40 gives cells of 30, with star centres at -30, 0 and 30 from the middle.
    float cell = std::min(size.x / 3.0f, size.y);
    Vec2 centre = rect.center();
    for (int i = 0; i < 3; ++i) {
        Vec2 c{centre.x + (static_cast<float>(i) - 1.0f) * size.x / 3.0f, centre.y};
        UiRect star{{c.x - cell * 0.5f, c.y - cell * 0.5f}, {c.x + cell * 0.5f, c.y + cell * 0.5f}};
        Color artwork = i < lit ? kStarGold : kStarEmpty;
        addShape(frame, map, star, shapeOf(Kind::Star, times(artwork, image.color)), 0.0f);
    }
    return true;
}

// "badge-coin": a gold coin with a darker rim.
bool addCoin(UiFrame& frame, const Affine2& map, UiRect rect, const Image& image) {
    if (image.sprite != "badge-coin")
        return false;
    addShape(frame, map, rect, shapeOf(Kind::Rounded, times(kCoinGold, image.color)), kHuge);
    Vec2 size = rect.size();
    // On a coin 100 units across the ring starts 14 in from the edge and is 7 thick. It is added
    // after the disc so that it lies on top.
    float inset = 0.14f * std::min(size.x, size.y);
    UiRect inner{rect.min + Vec2{inset, inset}, rect.max - Vec2{inset, inset}};
    addShape(frame, map, inner, shapeOf(Kind::Ring, times(kCoinRim, image.color)), kHuge,
             0.07f * std::min(size.x, size.y));
    return true;
}

// "padlock": a lock's body with its keyhole under a round shackle, in the image's colour.
bool addPadlock(UiFrame& frame, const Affine2& map, UiRect rect, const Image& image) {
    if (image.sprite != "padlock")
        return false;
    Vec2 size = rect.size();
    float cell = std::min(size.x, size.y);
    Vec2 c = rect.center();
    float half = cell * 0.5f;
    // The shackle: a ring whose lower half the body covers.
    float shackle = cell * 0.34f;
    // For a cell of 100 the ring spans from 6.8 below the centre to 50 above it, and the body
    // reaches up to 12 above. The body must therefore come after the ring to hide its lower part,
    // and the keyhole after the body.
    UiRect ring{{c.x - shackle, c.y - shackle * 0.2f}, {c.x + shackle, c.y + half}};
    addShape(frame, map, ring, shapeOf(Kind::Ring, image.color), kHuge, cell * 0.11f);
    UiRect body{{c.x - half * 0.9f, c.y - half}, {c.x + half * 0.9f, c.y + cell * 0.12f}};
    addShape(frame, map, body, shapeOf(Kind::Rounded, image.color), cell * 0.12f);
    float hole = cell * 0.08f;
    Vec2 h{c.x, c.y - cell * 0.16f};
    UiRect keyhole{{h.x - hole, h.y - hole}, {h.x + hole, h.y + hole}};
    addShape(frame, map, keyhole, shapeOf(Kind::Rounded, times(kKeyhole, image.color)), kHuge);
    return true;
}

void addImage(UiFrame& frame, const Affine2& map, UiRect rect, const Image& image) {
    UiQuad quad = shapeOf(Kind::Rounded, image.color);
    // The top colour takes the alpha of the main colour, so fading the image fades both ends of
    // the gradient together.
    if (image.topColor)
        quad.topColor = image.topColor->withAlpha(image.color.a);
    quad.fill = image.fill;
    quad.fillAmount = clamp01(image.fillAmount);
    quad.clockwise = image.fillClockwise;
    // An empty partial fill adds no quad at all; a Whole image ignores its fill amount.
    if (quad.fill != Image::Fill::Whole && quad.fillAmount <= 0.0f)
        return;
    Vec2 size = rect.size();
    switch (image.shape) {
        case Image::Shape::RoundedRect:
            addShape(frame, map, rect, quad, image.cornerRadius);
            break;
        case Image::Shape::Circle:
            addShape(frame, map, rect, quad, kHuge);
            break;
        case Image::Shape::Ring:
            quad.kind = Kind::Ring;
            addShape(frame, map, rect, quad, kHuge,
                     ui_look::kRingThickness * std::min(size.x, size.y));
            break;
        case Image::Shape::Sprite:
            // Each helper returns false without adding anything when the name is not its own, so
            // the first match ends the chain. An unknown sprite name falls back to a plain rounded
            // rectangle. The matched artwork builds its own quads and so ignores the fill and
            // gradient set above.
            if (!addStars(frame, map, rect, image) && !addOneStar(frame, map, rect, image) &&
                !addCoin(frame, map, rect, image) && !addPadlock(frame, map, rect, image))
                addShape(frame, map, rect, quad, image.cornerRadius);
            break;
    }
}

Color trackOf(Color fill) {
    return {fill.r * ui_look::kTrackShade, fill.g * ui_look::kTrackShade,
            fill.b * ui_look::kTrackShade, fill.a * ui_look::kTrackAlpha};
}

// A bar: the track, and over it a pill from `from` to `to` (fractions of the long side).
void addBar(UiFrame& frame, const Affine2& map, UiRect rect, Color color, float from, float to) {
    Vec2 size = rect.size();
    // The longer side is the direction of travel, and a square counts as horizontal.
    bool across = size.x >= size.y;
    float shortSide = across ? size.y : size.x;
    addShape(frame, map, rect, shapeOf(Kind::Rounded, trackOf(color)), kHuge);
    from = clamp01(from);
    to = clamp01(to);
    // The track is already in place, so an empty bar still shows.
    if (to <= from)
        return;
    UiRect part = rect;
    if (across) {
        part.min.x = rect.min.x + size.x * from;
        part.max.x = rect.min.x + size.x * to;
    } else {
        part.min.y = rect.min.y + size.y * from;
        part.max.y = rect.min.y + size.y * to;
    }
    // addShape limits this radius to the part's own half size, so a very short part gets smaller
    // corners instead of overlapping ones.
    addShape(frame, map, part, shapeOf(Kind::Rounded, color), shortSide * 0.5f);
}

// How labels are drawn: from which font, and how much larger than their size (large text).
struct Labels {
    const FontMetrics& font;
    float scale;
};

void addLabel(UiFrame& frame, const Affine2& map, UiRect rect, const Text& text,
              const Labels& labels) {
    // Checked before the layout, which is the costly step, since glyph quads do not pass through
    // addShape and its tests.
    if (!visible(text.color) || map.scaleX() < 1e-4f || map.scaleY() < 1e-4f)
        return;
    TextLayout layout = layoutScaledText(text.runs(), labels.font, rect, text.align, labels.scale);
    for (const GlyphQuad& glyph : layout.glyphs) {
        UiQuad quad = shapeOf(Kind::Glyph, text.color);
        // Corners run lower left, lower right, upper right, upper left, the same order as in
        // addShape.
        quad.corners[0] = map.apply(glyph.min);
        quad.corners[1] = map.apply({glyph.max.x, glyph.min.y});
        quad.corners[2] = map.apply(glyph.max);
        quad.corners[3] = map.apply({glyph.min.x, glyph.max.y});
        quad.uvMin = glyph.uvMin;
        quad.uvMax = glyph.uvMax;
        quad.weight = text.bold ? ui_look::kBoldWeight : 0.0f;
        frame.quads.push_back(quad);
    }
}

// The line's points are anchored positions in its parent's space.
void addLine(UiFrame& frame, const Object& object, const UiLine& line, const Screen& screen) {
    if (line.points.empty() || !visible(line.color))
        return;
    // An object without a parent falls back to its own space.
    const Object& space = object.parent() != nullptr ? *object.parent() : object;
    Affine2 map = layout::toScreen(space, screen);
    // The width is scaled by the mean of both axes, because a stroke has one thickness even under
    // uneven scaling.
    float width = line.width * 0.5f * (map.scaleX() + map.scaleY());
    if (width <= 0.0f)
        return;
    std::size_t start = 0;
    do {
        // Long lines go in pieces that share their end points.
        std::size_t end = std::min(line.points.size(), start + UiPolyline::kMaxPoints);
        UiPolyline piece;
        piece.width = width;
        for (std::size_t i = start; i < end; ++i)
            piece.points.push_back(map.apply(line.points[i]));
        Vec2 lo = piece.points.front(), hi = piece.points.front();
        for (Vec2 p : piece.points) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        // Half the stroke plus the soft edge, so the box covers the line's full thickness around
        // its outermost points.
        float reach = width * 0.5f + ui_look::kEdgePixels;
        lo = lo - Vec2{reach, reach};
        hi = hi + Vec2{reach, reach};
        UiQuad quad = shapeOf(Kind::Line, line.color);
        quad.corners[0] = lo;
        quad.corners[1] = {hi.x, lo.y};
        quad.corners[2] = hi;
        quad.corners[3] = {lo.x, hi.y};
        // The local range is in screen coordinates here, not measured from a centre as in
        // addShape, because the piece's points are on screen too.
        quad.localMin = lo;
        quad.localMax = hi;
        // Must be read before the push below, while the list's size is still the index this piece
        // will get.
        quad.line = static_cast<int>(frame.lines.size());
        frame.lines.push_back(std::move(piece));
        frame.quads.push_back(quad);
        start = end - 1;
    } while (start + 1 < line.points.size());
}

void addObject(UiFrame& frame, const Object& object, const Screen& screen, const Labels* labels) {
    const Image* image = nullptr;
    const Text* text = nullptr;
    const Slider* slider = nullptr;
    const Scrollbar* scrollbar = nullptr;
    const UiLine* line = nullptr;
    // The first enabled image and text are used, but the last enabled slider, scrollbar and line.
    for (const auto& component : object.components()) {
        if (!component->enabled())
            continue;
        const Component* c = component.get();
        if (auto* i = dynamic_cast<const Image*>(c); i != nullptr && image == nullptr)
            image = i;
        else if (auto* t = dynamic_cast<const Text*>(c); t != nullptr && text == nullptr)
            text = t;
        else if (auto* s = dynamic_cast<const Slider*>(c))
            slider = s;
        else if (auto* b = dynamic_cast<const Scrollbar*>(c))
            scrollbar = b;
        else if (auto* l = dynamic_cast<const UiLine*>(c))
            line = l;
    }
    // A slider or scrollbar alone draws nothing: it only changes how the image beside it is drawn,
    // and the bar takes that image's colour.
    if (image == nullptr && text == nullptr && line == nullptr)
        return;
    Affine2 map = layout::toScreen(object, screen);
    UiRect rect = layout::localRect(object, screen);
    if (image != nullptr) {
        if (slider != nullptr) {
            addBar(frame, map, rect, image->color, 0.0f, slider->normalized());
        } else if (scrollbar != nullptr) {
            float length = clamp01(scrollbar->size);
            // The handle travels only over the room its length leaves. With size 0.25 and value 1
            // it runs from 0.75 to 1, ending flush with the track.
            float at = clamp01(scrollbar->value) * (1.0f - length);
            addBar(frame, map, rect, image->color, at, at + length);
        } else {
            addImage(frame, map, rect, *image);
        }
    }
    if (text != nullptr && labels != nullptr)
        addLabel(frame, map, rect, *text, *labels);
    if (line != nullptr)
        addLine(frame, object, *line, screen);
}

UiRect quadBounds(const UiQuad& quad) {
    UiRect bounds{quad.corners[0], quad.corners[0]};
    for (Vec2 p : quad.corners) {
        bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
        bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
    }
    return bounds;
}

// Gives the quads from `first` on the clip, leaving out those it hides entirely.
void clipFrom(UiFrame& frame, std::size_t first, const UiRect& clip) {
    // Compacts in place: kept quads slide down over dropped ones in their old order, and quads
    // before `first` are untouched. Points of a dropped line stay in frame.lines, so the other
    // quads' indices remain valid.
    std::size_t kept = first;
    for (std::size_t i = first; i < frame.quads.size(); ++i) {
        if (!quadBounds(frame.quads[i]).overlaps(clip))
            continue;
        frame.quads[kept] = frame.quads[i];
        frame.quads[kept].clip = clip;
        ++kept;
    }
    frame.quads.resize(kept);
}

void addTree(UiFrame& frame, const Object& object, const Object& canvas, const Screen& screen,
             const Labels* labels, std::optional<UiRect> clip) {
    // Returning here leaves out the whole subtree, not just this object.
    if (!object.activeSelf() || object.destroyed())
        return;
    if (&object != &canvas && object.get<CanvasScaler>() != nullptr)
        return;  // a canvas of its own, drawn in its turn
    // Marks where this object's own quads begin, so the clip is put on them alone.
    std::size_t first = frame.quads.size();
    addObject(frame, object, screen, labels);
    if (clip)
        clipFrom(frame, first, *clip);
    // The mask is applied after the object's own quads are added, so it limits the children and
    // not the object carrying it. Nested masks intersect, and since `clip` is passed by value,
    // siblings do not see the change.
    if (const RectMask* mask = object.get<RectMask>(); mask != nullptr && mask->enabled()) {
        UiRect bounds = layout::screenBounds(object, screen);
        clip = clip ? clip->intersect(bounds) : bounds;
    }
    for (const auto& child : object.children())
        addTree(frame, *child, canvas, screen, labels, clip);
}

}  // namespace

UiFrame collectInterface(Engine& engine, const FontMetrics* font) {
    std::vector<const Object*> canvases;
    for (Object* root : engine.roots()) {
        root->visit([&](Object& o) {
            // The whole chain of parents is checked here, because addTree starts at the canvas and
            // would not notice an inactive object above it.
            if (o.get<CanvasScaler>() != nullptr && o.activeInHierarchy())
                canvases.push_back(&o);
        });
    }
    // Higher sort orders come later and so lie on top; the stable sort keeps canvases of equal
    // order in the order they were found.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Object* a, const Object* b) {
        return a->get<CanvasScaler>()->sortOrder < b->get<CanvasScaler>()->sortOrder;
    });
    UiFrame frame;
    std::optional<Labels> labels;
    // Without a font the labels stay unset and text is skipped, while images and lines are still
    // collected.
    if (font != nullptr)
        labels.emplace(Labels{*font, textScale(engine)});
    // Each canvas starts without a clip, so a nested one is not cut by masks of the canvas around
    // it.
    for (const Object* canvas : canvases)
        addTree(frame, *canvas, *canvas, engine.screen(), labels ? &*labels : nullptr,
                std::nullopt);
    return frame;
}

}  // namespace platform
