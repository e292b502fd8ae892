/*
 * Builds the scenery meshes from spheres, frustums, boxes, slabs and quads, and registers them by
 * name with the mesh library. Each recipe fills the MeshBuilder it is given, switching between the
 * material, which takes the world's tint, and fixed paints for parts that keep their colour. Most
 * pieces are made of solids that overlap a little, so the joins stay closed; moving one part
 * usually means moving its neighbour. Paint and transform stay in force until changed, so
 * statement order decides the colour and frame of a shape. Two of the pines share one recipe with
 * a flag.
 */
#include "race/art/Models.hpp"

#include <cmath>  // Required for: std::cos, std::sin
#include <initializer_list>
#include <utility>  // Required for: std::pair

#include "platform/render/MeshBuilder.hpp"
#include "platform/render/MeshLibrary.hpp"
#include "race/art/Paint.hpp"

namespace plumtrel {
namespace {

using platform::Color;
using platform::Mat4;
using platform::MeshBuilder;
using platform::place;
using platform::Vec2;
using platform::Vec3;

// Restores the model's own frame after tilted parts, so that the coordinates which follow are
// measured from the foot of the piece again.
const Mat4 kIdentity{};

void tree(MeshBuilder& b) {
    b.usePaint(paint::bark);
    b.frustum({}, 0.2f, 0.14f, 1.3f, 6);
    b.useMaterial();
    // The crown reaches down to y = 1.05 and the trunk up to 1.3, so the trunk's end is hidden in
    // the leaves. The two smaller balls are shaded lighter above and darker below to tell the
    // clumps apart.
    b.sphere({0.0f, 1.9f, 0.0f}, {0.95f, 0.85f, 0.95f}, 1, 0.08f);
    b.useMaterial(1.12f);
    b.sphere({0.35f, 2.45f, 0.15f}, {0.55f, 0.5f, 0.55f}, 1, 0.08f);
    b.useMaterial(0.9f);
    b.sphere({-0.45f, 1.7f, -0.25f}, {0.5f, 0.45f, 0.5f}, 1, 0.08f);
}

void pineWith(MeshBuilder& b, bool snowy) {
    b.usePaint(paint::bark);
    b.frustum({}, 0.15f, 0.12f, 0.6f, 5);
    struct Tier {
        float y, radius, height;
    };
    // Each tier starts below the tip of the one under it: the first ends at 1.65 and the second
    // starts at 1.15. The third ends at 2.75, the height of the tree.
    const Tier tiers[] = {{0.45f, 0.95f, 1.2f}, {1.15f, 0.75f, 1.05f}, {1.8f, 0.52f, 0.95f}};
    for (int i = 0; i < 3; ++i) {
        const Tier& t = tiers[i];
        b.useMaterial(0.9f + 0.08f * static_cast<float>(i));
        // The extra 20 degrees per tier keeps the edges of the seven-sided cones from lining up.
        b.frustum({0.0f, t.y, 0.0f}, t.radius, 0.0f, t.height, 7, 20.0f * static_cast<float>(i));
        if (snowy) {
            b.usePaint(paint::snow);
            // The cone has narrowed to 0.4 of its radius at 0.6 of its height, so a cap of 0.44
            // lies just outside it. The cap ends at 1.01 of the height, covering the tip as well.
            // It needs the same turn as its tier, or the corners of the green cone would poke
            // through the snow.
            b.frustum({0.0f, t.y + t.height * 0.6f, 0.0f}, t.radius * 0.44f, 0.0f, t.height * 0.41f,
                      7, 20.0f * static_cast<float>(i));
        }
    }
}

// Leaves the paint to the caller, so the plain rock and the lava rock can share the shape.
void rockAt(MeshBuilder& b, Vec3 centre, Vec3 radii) {
    b.sphere(centre, radii, 0, 0.18f);
}

void rock(MeshBuilder& b) {
    b.usePaint(paint::stone, 0.65f);
    // The radii are larger than the height of the centre, so the rock is sunk 0.25 below the
    // ground and shows no gap on uneven footing.
    rockAt(b, {0.0f, 0.3f, 0.0f}, {0.8f, 0.55f, 0.7f});
    rockAt(b, {0.6f, 0.15f, 0.4f}, {0.35f, 0.28f, 0.3f});
}

void bush(MeshBuilder& b) {
    b.useMaterial(1.05f);
    b.sphere({0.0f, 0.45f, 0.0f}, {0.62f, 0.5f, 0.6f}, 1, 0.1f);
    b.useMaterial(0.92f);
    b.sphere({0.5f, 0.33f, 0.1f}, {0.42f, 0.36f, 0.42f}, 1, 0.1f);
    b.sphere({-0.48f, 0.3f, -0.1f}, {0.4f, 0.34f, 0.4f}, 1, 0.1f);
    b.usePaint(paint::red);
    // The centres lie just under the leaves, so part of each berry shows. For the first, the
    // squared distances over the main ball's radii add up to about 0.93, where 1 is the surface.
    for (Vec3 berry : {Vec3{0.2f, 0.8f, 0.35f}, Vec3{-0.3f, 0.62f, 0.4f}, Vec3{0.55f, 0.6f, 0.35f}})
        b.sphere(berry, {0.07f, 0.07f, 0.07f}, 0);
}

void cactus(MeshBuilder& b) {
    b.usePaint(paint::leaf, 0.6f);
    b.frustum({}, 0.28f, 0.26f, 2.0f, 8);
    b.dome({0.0f, 2.0f, 0.0f}, {0.26f, 0.2f, 0.26f}, 8, 2);
    struct Arm {
        float side, height, reach, rise;
    };
    for (const Arm& arm : {Arm{1.0f, 0.9f, 0.55f, 0.7f}, Arm{-1.0f, 1.3f, 0.5f, 0.5f}}) {
        // Turns the frustum's +y outwards to the arm's own side. The arm starts at 0.2 from the
        // middle, inside the stem, whose radius is at least 0.26.
        b.setTransform(place({arm.side * 0.2f, arm.height, 0.0f}, {0.0f, 0.0f, -90.0f * arm.side}));
        b.frustum({}, 0.14f, 0.14f, arm.reach - 0.1f, 6);
        b.setTransform(kIdentity);
        // The upright part starts one arm radius below the level part, so their undersides are
        // flush. For the right arm the level part ends at x = 0.65, inside the upright's outer
        // side at 0.69, which closes the corner.
        Vec3 elbow{arm.side * arm.reach, arm.height - 0.14f, 0.0f};
        b.frustum(elbow, 0.14f, 0.13f, arm.rise, 6);
        b.dome(elbow + Vec3{0.0f, arm.rise, 0.0f}, {0.13f, 0.1f, 0.13f}, 6, 2);
    }
}

void crystal(MeshBuilder& b) {
    struct Shard {
        Vec3 at, tilt;
        float radius, height;
    };
    const Shard shards[] = {{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.35f, 1.8f},
                            {{0.45f, 0.0f, 0.1f}, {10.0f, 0.0f, -28.0f}, 0.22f, 1.1f},
                            {{-0.4f, 0.0f, -0.15f}, {-8.0f, 30.0f, 24.0f}, 0.25f, 1.2f},
                            {{0.1f, 0.0f, 0.45f}, {30.0f, 0.0f, 5.0f}, 0.16f, 0.8f}};
    float shade = 1.15f;
    for (const Shard& s : shards) {
        b.useMaterial(shade);
        shade -= 0.08f;
        b.setTransform(place(s.at, s.tilt));
        // The point starts at the prism's height with the same radius, under the same tilt, so the
        // two stay one shard at any angle. The tallest reaches 1.8 + 0.35 * 1.6 = 2.36.
        b.frustum({}, s.radius, s.radius, s.height, 6);
        b.frustum({0.0f, s.height, 0.0f}, s.radius, 0.0f, s.radius * 1.6f, 6);
    }
    b.setTransform(kIdentity);
}

void mushroom(MeshBuilder& b) {
    b.usePaint(paint::cream);
    b.frustum({}, 0.22f, 0.18f, 0.9f, 8);
    b.usePaint(paint::red, 0.75f);
    // The cap starts at 0.85, a little below the top of the 0.9 stalk, so no gap shows between
    // them.
    b.dome({0.0f, 0.85f, 0.0f}, {0.75f, 0.5f, 0.75f}, 10, 3);
    b.usePaint(paint::cream);
    for (Vec3 spot : {Vec3{0.0f, 1.35f, 0.0f}, Vec3{0.45f, 1.15f, 0.2f}, Vec3{-0.35f, 1.17f, 0.35f},
                      Vec3{-0.2f, 1.15f, -0.45f}})
        b.sphere(spot, {0.1f, 0.05f, 0.1f}, 0);
}

void flower(MeshBuilder& b) {
    b.usePaint(paint::leaf);
    b.box({0.0f, 0.45f, 0.0f}, {0.07f, 0.9f, 0.07f});
    b.slab({{0.0f, 0.0f}, {0.3f, -0.08f}, {0.42f, 0.05f}, {0.2f, 0.12f}}, 0.35f, 0.03f);
    b.useMaterial(1.1f);
    for (int i = 0; i < 5; ++i) {
        // Five petals 72 degrees apart. Their centres are about 0.24 from each other and each is
        // 0.32 across, so neighbours overlap into a closed ring; the yellow heart covers the
        // middle.
        float angle = 6.2831853f * static_cast<float>(i) / 5.0f;
        b.sphere({0.2f * std::cos(angle), 0.95f, 0.2f * std::sin(angle)}, {0.16f, 0.07f, 0.16f}, 1);
    }
    b.usePaint(paint::yellow);
    b.sphere({0.0f, 0.98f, 0.0f}, {0.12f, 0.08f, 0.12f}, 1);
}

void goalArch(MeshBuilder& b) {
    constexpr float kHalfSpan = 6.0f;
    constexpr float kBand = 1.25f;
    // The course sets its goals 2 units above the floor, at the middle of their trigger
    // box: the posts reach down from there to stand on the floor.
    b.setTransform(Mat4::translation({0.0f, -2.0f, 0.0f}));
    for (float side : {-1.0f, 1.0f}) {
        for (int band = 0; band < 6; ++band) {
            if (band % 2 == 0) {
                b.useMaterial();
            } else {
                b.usePaint(paint::red);
            }
            // Boxes are placed by their centre, hence the half band: the first spans 0 to 1.25 and
            // the sixth ends at 7.5, where the beam begins.
            b.box({side * kHalfSpan, kBand * (static_cast<float>(band) + 0.5f), 0.0f},
                  {0.8f, kBand, 0.8f});
        }
    }
    b.useMaterial();
    b.box({0.0f, 7.9f, 0.0f}, {2.0f * kHalfSpan + 1.2f, 0.8f, 0.8f});
    // Fills the opening between the posts' inner faces, 5.6 either side of the middle, and hangs
    // from the beam at 7.5 down to 6.1.
    b.box({0.0f, 6.8f, 0.0f}, {2.0f * kHalfSpan - 0.8f, 1.4f, 0.2f});
    // A chequered banner on both faces.
    constexpr int kColumns = 16;
    // The panel's width of 11.2 over 16 columns gives cells of 0.7. A change to the panel's width
    // must be made here and in x0 too.
    constexpr float kCell = (2.0f * kHalfSpan - 0.8f) / kColumns;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if ((row + column) % 2 == 0) {
                b.usePaint(paint::ink);
            } else {
                b.usePaint(paint::snow);
            }
            float x0 = -kHalfSpan + 0.4f + kCell * static_cast<float>(column);
            float y0 = 6.15f + 0.65f * static_cast<float>(row);
            // The panel's faces are at 0.1 either side, so the cells float 0.01 in front of them;
            // at the same depth the two would flicker.
            for (float z : {-0.11f, 0.11f}) {
                Vec3 a{x0, y0, z}, bb{x0 + kCell, y0, z}, c{x0 + kCell, y0 + 0.65f, z},
                    d{x0, y0 + 0.65f, z};
                // The corner order decides which way a quad faces. The back cells go round the
                // other way so that they look towards -z.
                if (z < 0.0f) {
                    b.quad(a, d, c, bb);
                } else {
                    b.quad(a, bb, c, d);
                }
            }
        }
    }
}

void signpost(MeshBuilder& b) {
    b.useMaterial();
    b.box({0.0f, 1.5f, 0.0f}, {0.2f, 3.0f, 0.2f});
    b.useMaterial(0.8f);
    // The cap's radius of 0.16 reaches just past the post's corners, which are 0.14 from its
    // middle.
    b.frustum({0.0f, 3.0f, 0.0f}, 0.16f, 0.0f, 0.16f, 4, 45.0f);
}

void sign(MeshBuilder& b) {
    b.useMaterial();
    b.box({}, {1.7f, 0.9f, 0.1f});
    b.useMaterial(0.78f);
    // The frame overlaps the board's edges and is 0.14 deep against the board's 0.1, so it stands
    // 0.02 proud on both faces.
    for (float y : {-0.47f, 0.47f})
        b.box({0.0f, y, 0.0f}, {1.8f, 0.08f, 0.14f});
    for (float x : {-0.87f, 0.87f})
        b.box({x, 0.0f, 0.0f}, {0.08f, 1.0f, 0.14f});
}

void startLine(MeshBuilder& b) {
    constexpr float kCell = 0.5f;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 20; ++column) {
            if ((row + column) % 2 == 0) {
                b.usePaint(paint::ink);
            } else {
                b.useMaterial();
            }
            // Twenty cells of 0.5 run from x = -5 to 5, and the two rows meet at z = 0, so the
            // line is centred on its origin. The corner order makes the quads face up.
            float x0 = -5.0f + kCell * static_cast<float>(column);
            float z0 = -kCell + kCell * static_cast<float>(row);
            b.quad({x0, 0.0f, z0}, {x0, 0.0f, z0 + kCell}, {x0 + kCell, 0.0f, z0 + kCell},
                   {x0 + kCell, 0.0f, z0});
        }
    }
}

void dune(MeshBuilder& b) {
    b.usePaint(paint::sand, 0.5f);
    b.dome({}, {2.0f, 0.8f, 1.4f}, 10, 3);
}

void stump(MeshBuilder& b) {
    b.usePaint(paint::bark);
    b.frustum({}, 0.42f, 0.35f, 0.5f, 8);
    b.usePaint(paint::paleWood);
    // The pale disc is 0.03 narrower than the top of the trunk, which leaves a ring of bark around
    // the cut.
    b.frustum({0.0f, 0.5f, 0.0f}, 0.32f, 0.32f, 0.02f, 8);
    b.usePaint(paint::darkBark);
    for (float angle : {20.0f, 140.0f, 260.0f}) {
        b.setTransform(place({}, {0.0f, angle, 0.0f}));
        // The roots start at 0.3, inside the trunk, and stick out to 0.62; the three turns are 120
        // degrees apart.
        b.slab({{0.3f, -0.08f}, {0.62f, -0.04f}, {0.62f, 0.04f}, {0.3f, 0.08f}}, 0.06f, 0.12f);
    }
    b.setTransform(kIdentity);
}

void iceblock(MeshBuilder& b) {
    b.usePaint(paint::ice, 0.6f, 1.1f);
    b.setTransform(place({0.0f, 0.5f, 0.0f}, {0.0f, 20.0f, 8.0f}));
    b.box({}, {1.1f, 1.0f, 1.0f});
    b.setTransform(place({0.75f, 0.3f, 0.4f}, {0.0f, -15.0f, -6.0f}));
    b.box({}, {0.6f, 0.6f, 0.6f});
    b.setTransform(kIdentity);
}

void snowman(MeshBuilder& b) {
    b.usePaint(paint::snow);
    // The balls sink into each other: the lowest ends at 1.15 and the next starts at 0.98.
    b.sphere({0.0f, 0.55f, 0.0f}, {0.6f, 0.6f, 0.6f}, 1);
    b.sphere({0.0f, 1.4f, 0.0f}, {0.42f, 0.42f, 0.42f}, 1);
    b.sphere({0.0f, 2.0f, 0.0f}, {0.3f, 0.3f, 0.3f}, 1);
    b.usePaint(paint::beak);
    b.setTransform(place({0.0f, 2.0f, 0.26f}, {90.0f, 0.0f, 0.0f}));
    b.frustum({}, 0.06f, 0.0f, 0.3f, 5);
    b.setTransform(kIdentity);
    b.usePaint(paint::ink);
    for (float side : {-1.0f, 1.0f})
        b.sphere({side * 0.11f, 2.08f, 0.26f}, {0.04f, 0.04f, 0.04f}, 0);
    // Still in the ink of the eyes. The brim sits below the top of the head, at 2.3, so the hat
    // looks worn rather than balanced, and its crown starts where the brim ends, at 2.26.
    b.frustum({0.0f, 2.22f, 0.0f}, 0.32f, 0.32f, 0.04f, 10);
    b.frustum({0.0f, 2.26f, 0.0f}, 0.2f, 0.2f, 0.35f, 10);
}

void stalagmite(MeshBuilder& b) {
    b.useMaterial(0.95f);
    b.frustum({}, 0.55f, 0.0f, 2.6f, 6);
    b.useMaterial(1.05f);
    b.frustum({0.55f, 0.0f, 0.2f}, 0.3f, 0.0f, 1.3f, 5, 15.0f);
    b.frustum({-0.45f, 0.0f, -0.25f}, 0.25f, 0.0f, 1.0f, 5, 40.0f);
}

void lavarock(MeshBuilder& b) {
    b.usePaint(paint::darkStone, 0.75f);
    rockAt(b, {0.0f, 0.4f, 0.0f}, {0.85f, 0.6f, 0.75f});
    b.usePaint(paint::lava, 1.0f, 1.5f);
    b.sphere({0.1f, 0.93f, 0.05f}, {0.22f, 0.08f, 0.2f}, 0);
    b.sphere({-0.45f, 0.62f, 0.4f}, {0.14f, 0.06f, 0.12f}, 0);
}

void deadtree(MeshBuilder& b) {
    b.usePaint(paint::darkBark, 0.7f);
    b.frustum({}, 0.2f, 0.09f, 2.3f, 6);
    struct Branch {
        Vec3 at;
        Vec3 tilt;
        float length;
    };
    // Each branch starts on the trunk's axis, which hides its blunt end in the wood. The tilts
    // send them towards +x, -x and -z.
    for (const Branch& branch : {Branch{{0.0f, 1.2f, 0.0f}, {0.0f, 0.0f, -45.0f}, 0.9f},
                                 Branch{{0.0f, 1.6f, 0.0f}, {20.0f, 0.0f, 40.0f}, 0.8f},
                                 Branch{{0.0f, 1.9f, 0.0f}, {-35.0f, 0.0f, -15.0f}, 0.6f}}) {
        b.setTransform(place(branch.at, branch.tilt));
        b.frustum({}, 0.08f, 0.03f, branch.length, 5);
    }
    b.setTransform(kIdentity);
}

void vent(MeshBuilder& b) {
    b.usePaint(paint::darkStone, 0.8f);
    b.frustum({}, 0.8f, 0.4f, 0.7f, 8);
    b.usePaint(paint::lava, 1.0f, 1.5f);
    // The lava is narrower than the 0.4 mouth, so a thin stone rim stays visible around it.
    b.frustum({0.0f, 0.7f, 0.0f}, 0.36f, 0.36f, 0.03f, 8);
}

void reed(MeshBuilder& b) {
    struct Stalk {
        Vec3 at;
        Vec3 tilt;
        float height;
    };
    for (const Stalk& s : {Stalk{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 4.0f}, 2.2f},
                           Stalk{{0.3f, 0.0f, 0.15f}, {6.0f, 0.0f, -8.0f}, 1.7f},
                           Stalk{{-0.25f, 0.0f, -0.2f}, {-5.0f, 0.0f, 10.0f}, 1.9f},
                           Stalk{{0.1f, 0.0f, -0.35f}, {-9.0f, 0.0f, -3.0f}, 1.4f}}) {
        b.setTransform(place(s.at, s.tilt));
        b.usePaint(paint::leaf, 0.5f);
        b.box({0.0f, s.height * 0.5f, 0.0f}, {0.05f, s.height, 0.05f});
        b.usePaint(paint::bark);
        // The brown head ends 0.1 below the stalk's tip: on the tallest it covers 1.75 to 2.1 of
        // 2.2. Sharing the transform keeps it on the stalk at any tilt.
        b.frustum({0.0f, s.height - 0.45f, 0.0f}, 0.08f, 0.08f, 0.35f, 6);
    }
    b.setTransform(kIdentity);
}

void lantern(MeshBuilder& b) {
    b.usePaint(paint::darkBark);
    b.box({0.0f, 1.0f, 0.0f}, {0.12f, 2.0f, 0.12f});
    b.box({0.22f, 1.95f, 0.0f}, {0.5f, 0.08f, 0.08f});
    b.usePaint(paint::yellow, 1.0f, 1.6f);
    b.box({0.42f, 1.68f, 0.0f}, {0.26f, 0.34f, 0.26f});
    b.usePaint(paint::ink);
    // The lamp's roof starts on top of the light at 1.85 and rises to 1.99, through the arm, so
    // the lamp hangs from it without a gap.
    b.frustum({0.42f, 1.85f, 0.0f}, 0.2f, 0.0f, 0.14f, 4, 45.0f);
}

void cloud(MeshBuilder& b) {
    b.usePaint(paint::snow, 0.8f, 1.1f);
    // The origin stays on the ground while the puffs float, the lowest of them at y = 1.5.
    b.sphere({0.0f, 2.2f, 0.0f}, {0.8f, 0.65f, 0.7f}, 1);
    b.sphere({0.75f, 2.0f, 0.1f}, {0.6f, 0.5f, 0.55f}, 1);
    b.sphere({-0.7f, 2.05f, -0.1f}, {0.55f, 0.45f, 0.5f}, 1);
    b.sphere({0.2f, 2.6f, 0.0f}, {0.55f, 0.5f, 0.5f}, 1);
}

void rainbow(MeshBuilder& b) {
    const Color bands[] = {paint::red, paint::lava, paint::yellow, paint::leaf,
                           Color::rgb8(0x4FA3F7)};
    constexpr int kSegments = 12;
    constexpr float kWidth = 0.22f;
    // Slabs are flat in x-z; turned a quarter about x they stand in the x-y plane.
    b.setTransform(place({}, {90.0f, 0.0f, 0.0f}));
    for (int band = 0; band < 5; ++band) {
        b.usePaint(bands[band], 0.85f);
        // Each band's outer edge is the inner edge of the one before: 2.0, 1.78, 1.56 and so on,
        // down to an innermost radius of 0.9.
        float outer = 2.0f - kWidth * static_cast<float>(band);
        float inner = outer - kWidth;
        for (int s = 0; s < kSegments; ++s) {
            float a0 = 3.14159265f * static_cast<float>(s) / kSegments;
            float a1 = 3.14159265f * static_cast<float>(s + 1) / kSegments;
            auto arc = [](float radius, float angle) {
                // The quarter turn takes -z to +y, so the sine is negated to make the arch rise
                // instead of hanging below the ground.
                return Vec2{radius * std::cos(angle), -radius * std::sin(angle)};
            };
            b.slab({arc(inner, a0), arc(outer, a0), arc(outer, a1), arc(inner, a1)}, 0.0f, 0.2f);
        }
    }
    b.setTransform(kIdentity);
}

void balloon(MeshBuilder& b) {
    b.usePaint(paint::red, 0.7f);
    b.sphere({0.0f, 2.6f, 0.0f}, {0.6f, 0.7f, 0.6f}, 1);
    b.frustum({0.0f, 1.85f, 0.0f}, 0.0f, 0.12f, 0.1f, 5);
    b.usePaint(paint::cream);
    // The string runs from 0.95, the top of the basket, to 1.85, the point of the knot; move one
    // and the string must be refitted.
    b.box({0.0f, 1.4f, 0.0f}, {0.02f, 0.9f, 0.02f});
    b.usePaint(paint::bark);
    b.box({0.0f, 0.8f, 0.0f}, {0.35f, 0.3f, 0.35f});
}

// The turntable a skin stands on in the skins screen: a low round plinth with a rim.
void skinStand(MeshBuilder& b) {
    b.useMaterial(0.8f);
    b.frustum({}, 0.95f, 0.85f, 0.22f, 20);
    b.useMaterial(1.1f);
    // The plate is 0.05 narrower than the plinth's top, which forms the rim, and puts the standing
    // surface at y = 0.26.
    b.frustum({0.0f, 0.22f, 0.0f}, 0.8f, 0.8f, 0.04f, 20);
}

}  // namespace

// A backdrop facing -z (the camera in front of it): the material colour at the top, fading
// towards a pale haze at the bottom.
void skyCard(MeshBuilder& b) {
    b.useMaterial(1.35f);
    const Color haze = Color::white().withAlpha(0.7f);
    // Both ends of the fade are white and differ only in alpha, so just the strength of the haze
    // changes on the way up.
    const Color clear = Color::white().withAlpha(0.0f);
    b.fadingQuad({1, -1, 0}, {-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, haze, clear);
}

void addSceneryModels(platform::MeshLibrary& meshes) {
    using Recipe = std::pair<const char*, platform::MeshRecipe>;
    // The pines go through lambdas because a recipe takes only the builder, while pineWith also
    // needs its flag. The flat looks in WorldPostcard.cpp use the same spellings for their keys,
    // so a rename here has to be made there too.
    for (auto [name, recipe] : std::initializer_list<Recipe>{
             {"tree", tree},
             {"pine", [](MeshBuilder& b) { pineWith(b, false); }},
             {"snowpine", [](MeshBuilder& b) { pineWith(b, true); }},
             {"rock", rock},
             {"bush", bush},
             {"cactus", cactus},
             {"crystal", crystal},
             {"mushroom", mushroom},
             {"flower", flower},
             {"goalArch", goalArch},
             {"signpost", signpost},
             {"sign", sign},
             {"startLine", startLine},
             {"skinStand", skinStand},
             {"dune", dune},
             {"stump", stump},
             {"iceblock", iceblock},
             {"snowman", snowman},
             {"stalagmite", stalagmite},
             {"lavarock", lavarock},
             {"deadtree", deadtree},
             {"vent", vent},
             {"reed", reed},
             {"lantern", lantern},
             {"cloud", cloud},
             {"skyCard", skyCard},
             {"rainbow", rainbow},
             {"balloon", balloon},
         })
        meshes.add(name, recipe);
}

}  // namespace plumtrel
