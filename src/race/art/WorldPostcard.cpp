/*
 * Draws a small flat picture of a world out of coloured, rounded rectangles. WorldPostcard::of
 * gathers what the picture needs, the world's colours and the names of its scenery, and draw turns
 * them into child objects of a frame. Painter creates the images and records them, while the table
 * in looks() says which shapes stand for each mesh name. Images are made from back to front: sky,
 * sun, clouds, hills, ground, then two rows of scenery, so the order of the calls is the order of
 * the layers.
 */
#include "race/art/WorldPostcard.hpp"

#include <algorithm>  // Required for: std::min
#include <string_view>

#include "platform/core/Object.hpp"
#include "platform/ui/Image.hpp"
#include "race/course/WorldManagerScript.hpp"

namespace plumtrel {

using platform::Color;
using platform::Image;
using platform::Object;
using platform::Vec2;

namespace {

constexpr float kGroundLine = 0.3f;  // of the height, from the bottom
constexpr float kRound = 1.0e6f;     // a corner radius that clamps to a full round

// Scales the channels without clamping and drops the input's alpha: the result is opaque.
Color shaded(Color c, float by) {
    return {c.r * by, c.g * by, c.b * by, 1.0f};
}

// At t = 0 this gives a, at 1 it gives b, and the result is opaque. A channel of 0.6 mixed with
// white at 0.25 becomes 0.7.
Color mixed(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

// The colours a piece of scenery is made of: the world's tint (as the course tints the
// meshes' own material) or a fixed paint.
enum class Paint { Tint, Bark, Stone, DarkStone, Snow, Sand, Ice, Crystal, Lava, Light, Red };

// Only the tint depends on the world. The fixed values are written out here, so a colour changed
// in Paint.hpp does not carry over to the postcards.
Color colourOf(Paint paint, const LevelManagerScript::oneWorld& world) {
    switch (paint) {
        case Paint::Tint:
            return shaded(world.ground, 0.8f);
        case Paint::Bark:
            return Color::rgb8(0x8C6142);
        case Paint::Stone:
            return Color::rgb8(0x9EA0A8);
        case Paint::DarkStone:
            return Color::rgb8(0x443A3A);
        case Paint::Snow:
            return Color::rgb8(0xF7FAFF);
        case Paint::Sand:
            return Color::rgb8(0xEECB8C);
        case Paint::Ice:
            return Color::rgb8(0xBDEBFF);
        case Paint::Crystal:
            return Color::rgb8(0xB48CFF);
        case Paint::Lava:
            return Color::rgb8(0xFF7A1F);
        case Paint::Light:
            return Color::rgb8(0xFFD83F);
        case Paint::Red:
            return Color::rgb8(0xEE4850);
    }
    return Color::white();
}

// One shape of a piece, in the piece's height: its centre from the foot, its size and how
// round its corners are (1: a full round).
struct Shape {
    float x, y, width, height, round;
    Paint paint;
};

// Shapes are listed from back to front, since draw creates them in this order. The tree's trunk
// spans 0 to 0.5 of its height and its crown, listed after it, 0.37 to 0.99.
struct Look {
    std::string_view mesh;
    std::vector<Shape> shapes;
};

const std::vector<Look>& looks() {
    // Built on the first call and kept from then on, so the references lookOf hands out stay
    // valid.
    static const std::vector<Look> kLooks = {
        {"tree",
         {{0, 0.25f, 0.14f, 0.5f, 0.3f, Paint::Bark}, {0, 0.68f, 0.7f, 0.62f, 1, Paint::Tint}}},
        {"deadtree",
         {{0, 0.45f, 0.12f, 0.9f, 0.3f, Paint::DarkStone},
          {0.14f, 0.62f, 0.3f, 0.07f, 1, Paint::DarkStone}}},
        {"pine",
         {{0, 0.1f, 0.1f, 0.2f, 0.2f, Paint::Bark},
          {0, 0.32f, 0.7f, 0.26f, 0.5f, Paint::Tint},
          {0, 0.56f, 0.5f, 0.24f, 0.5f, Paint::Tint},
          {0, 0.8f, 0.3f, 0.24f, 0.5f, Paint::Tint}}},
        {"snowpine",
         {{0, 0.1f, 0.1f, 0.2f, 0.2f, Paint::Bark},
          {0, 0.32f, 0.7f, 0.26f, 0.5f, Paint::Tint},
          {0, 0.56f, 0.5f, 0.24f, 0.5f, Paint::Tint},
          {0, 0.8f, 0.3f, 0.24f, 0.5f, Paint::Snow}}},
        {"cactus",
         {{0, 0.45f, 0.2f, 0.9f, 1, Paint::Tint},
          {-0.17f, 0.5f, 0.1f, 0.34f, 1, Paint::Tint},
          {0.17f, 0.6f, 0.1f, 0.3f, 1, Paint::Tint}}},
        {"bush", {{0, 0.18f, 0.6f, 0.36f, 1, Paint::Tint}}},
        {"rock", {{0, 0.14f, 0.5f, 0.28f, 0.6f, Paint::Stone}}},
        {"stump", {{0, 0.12f, 0.3f, 0.24f, 0.2f, Paint::Bark}}},
        {"dune", {{0, 0.1f, 1.3f, 0.36f, 1, Paint::Sand}}},
        {"iceblock", {{0, 0.2f, 0.4f, 0.4f, 0.15f, Paint::Ice}}},
        {"snowman",
         {{0, 0.2f, 0.4f, 0.4f, 1, Paint::Snow}, {0, 0.52f, 0.28f, 0.28f, 1, Paint::Snow}}},
        {"crystal",
         {{0, 0.35f, 0.2f, 0.7f, 0.3f, Paint::Crystal},
          {0.14f, 0.22f, 0.14f, 0.44f, 0.3f, Paint::Crystal}}},
        {"stalagmite", {{0, 0.32f, 0.2f, 0.64f, 1, Paint::Stone}}},
        {"lavarock",
         {{0, 0.15f, 0.5f, 0.3f, 0.6f, Paint::DarkStone}, {0, 0.2f, 0.12f, 0.12f, 1, Paint::Lava}}},
        {"vent", {{0, 0.1f, 0.36f, 0.2f, 0.4f, Paint::DarkStone}}},
        {"reed",
         {{0, 0.35f, 0.05f, 0.7f, 1, Paint::Tint},
          {0.09f, 0.3f, 0.05f, 0.6f, 1, Paint::Tint},
          {0, 0.72f, 0.08f, 0.18f, 1, Paint::Bark}}},
        {"lantern",
         {{0, 0.45f, 0.05f, 0.9f, 0.3f, Paint::DarkStone},
          {0.1f, 0.8f, 0.13f, 0.16f, 0.3f, Paint::Light}}},
        {"cloud",
         {{0, 0.45f, 0.55f, 0.36f, 1, Paint::Snow}, {0.22f, 0.52f, 0.36f, 0.3f, 1, Paint::Snow}}},
        {"balloon",
         {{0, 0.38f, 0.02f, 0.4f, 1, Paint::DarkStone}, {0, 0.72f, 0.34f, 0.42f, 1, Paint::Red}}},
    };
    return kLooks;
}

const Look& lookOf(std::string_view mesh) {
    for (const Look& look : looks()) {
        if (look.mesh == mesh)
            return look;
    }
    // The index counts from 0 in the order of the table above, so an entry added or removed before
    // the rock has to be matched here.
    return looks()[6];  // a rock stands for a mesh without a flat look of its own
}

// Holds a reference to the frame and plain pointers to the images, so the frame must outlive it.
class Painter {
  public:
    Painter(Object& frame, Vec2 size) : frame_(frame), size_(size) {}

    // Positions are measured from the middle of the frame, which is what at() produces. The image
    // is returned so that the caller can still change it, as draw does to give the sky and the
    // ground a second colour.
    Image& shape(Vec2 centre, Vec2 extent, Color color, float radius) {
        Object& made = frame_.createChild("postcard" + std::to_string(drawn_.size()));
        made.makeRect().sizeDelta = extent;
        made.setAnchoredPosition(centre);
        Image& image = made.add<Image>();
        image.color = color;
        image.cornerRadius = radius;
        image.raycastTarget = false;
        drawn_.push_back(&image);
        return image;
    }
    // A place given in fractions of the frame, from its lower left corner.
    Vec2 at(float x, float y) const { return {(x - 0.5f) * size_.x, (y - 0.5f) * size_.y}; }
    // Moves the list out, so it is called once, after the last shape.
    std::vector<Image*> take() { return std::move(drawn_); }

  private:
    Object& frame_;
    Vec2 size_;
    std::vector<Image*> drawn_;
};

}  // namespace

WorldPostcard WorldPostcard::of(int worldIndex) {
    WorldPostcard card;
    const LevelManagerScript* course = LevelManagerScript::instance;
    // The colours and the scenery are looked up separately, so either may be missing. An absent
    // instance or an index out of range leaves that part of the card at its default. The size is
    // cast to int so that a negative index is compared as a signed number.
    if (course != nullptr && worldIndex >= 0 &&
        worldIndex < static_cast<int>(course->allWorlds.size()))
        card.world = course->allWorlds[static_cast<std::size_t>(worldIndex)];
    const WorldManagerScript* scenery = WorldManagerScript::instance;
    if (scenery != nullptr && worldIndex >= 0 &&
        worldIndex < static_cast<int>(scenery->allObjects.size())) {
        for (const Object* piece :
             scenery->allObjects[static_cast<std::size_t>(worldIndex)].worldPieces)
            card.scenery.push_back(piece->name());
    }
    return card;
}

std::vector<Image*> WorldPostcard::draw(Object& frame, Vec2 size) const {
    Painter paint(frame, size);
    // Sizes based on the shorter side keep the sun round and the pieces in proportion on a wide or
    // a tall frame.
    const float unit = std::min(size.x, size.y);
    const Color horizon = mixed(world.fog, Color::white(), 0.25f);
    paint.shape({}, size, horizon, 0).topColor = world.sky;
    paint.shape(paint.at(0.78f, 0.8f), Vec2{1, 1} * unit * 0.2f,
                mixed(world.sun, Color::white(), 0.4f), kRound);
    for (Vec2 cloud : {Vec2{0.22f, 0.82f}, Vec2{0.58f, 0.66f}}) {
        const Vec2 c = paint.at(cloud.x, cloud.y);
        const Color white = Color::white();
        paint.shape(c, Vec2{0.3f, 0.09f} * unit, white, kRound);
        paint.shape(c + Vec2{-0.03f, 0.04f} * unit, Vec2{0.13f, 0.11f} * unit, white, kRound);
        paint.shape(c + Vec2{0.06f, 0.035f} * unit, Vec2{0.1f, 0.09f} * unit, white, kRound);
    }
    // Far hills in the haze, then the ground, darker towards the viewer.
    const Color hills = mixed(world.ground, horizon, 0.45f);
    for (Vec2 hill : {Vec2{0.15f, 0.55f}, Vec2{0.55f, 0.75f}, Vec2{0.95f, 0.6f}}) {
        // Here the second number is the hill's width as a share of the frame, not a height. The
        // hills are centred on the ground line, and the ground drawn next covers their lower
        // halves.
        const float width = hill.y * size.x;
        paint.shape(paint.at(hill.x, kGroundLine), {width, width * 0.45f}, hills, kRound);
    }
    Image& ground = paint.shape(paint.at(0.5f, kGroundLine * 0.5f), {size.x, size.y * kGroundLine},
                                shaded(world.ground, 0.8f), 0);
    ground.topColor = world.ground;
    // A row of the world's scenery standing on the ground line, the meshes taken in turn.
    // The far row first, smaller and higher, then the near row over it.
    if (!scenery.empty()) {
        constexpr int kPieces = 5;
        for (int row : {1, 0}) {
            // The far row takes places 1 and 3, the near row 0, 2 and 4, so the rows interleave.
            // With three names a, b, c the places from left to right show a, b, c, a, b; names
            // after the fifth are not drawn.
            for (int i = row; i < kPieces; i += 2) {
                const Look& look = lookOf(scenery[static_cast<std::size_t>(i) % scenery.size()]);
                const float height = unit * (row == 0 ? 0.36f : 0.26f);
                // The feet stand at 0.255 of the frame's height in the far row and at 0.135 in the
                // near one, both within the ground.
                const Vec2 foot = paint.at((static_cast<float>(i) + 0.5f) / kPieces,
                                           kGroundLine * (row == 0 ? 0.45f : 0.85f));
                for (const Shape& s : look.shapes) {
                    const Vec2 extent{s.width * height, s.height * height};
                    // Half the shorter side is a full round, scaled down by the shape's own
                    // roundness. With a unit of 100, a near tree's crown is 25.2 by 22.3 and gets
                    // a radius of about 11.2.
                    paint.shape(foot + Vec2{s.x, s.y} * height, extent, colourOf(s.paint, world),
                                s.round * 0.5f * std::min(extent.x, extent.y));
                }
            }
        }
    }
    return paint.take();
}

}  // namespace plumtrel
