/*
 * Builds the bird meshes from simple solids and registers each one by name with the mesh library.
 * Small part functions add one piece each to the MeshBuilder they are given, and a look function
 * calls them in turn, adding shapes of its own where its bird differs. The builder keeps state:
 * paint, transform and hinge stay in force until they are set again, so a part may take its colour
 * from the call before it. Order therefore matters as much for colour as for shape, and turned
 * shapes are followed by a return to the identity transform.
 */
#include "race/art/Models.hpp"

#include <initializer_list>
#include <utility>  // Required for: std::pair
#include <vector>

#include "platform/render/MeshBuilder.hpp"
#include "platform/render/MeshLibrary.hpp"
#include "race/art/Paint.hpp"

namespace plumtrel {
namespace {

using platform::Color;
using platform::kWingHinge;
using platform::Mat4;
using platform::MeshBuilder;
using platform::place;
using platform::Vec2;
using platform::Vec3;

// Put back after a turned shape; without it the next part would be built in that shape's frame.
const Mat4 kIdentity{};

// The parts every bird is made of, each placed as on the classic bird.
void body(MeshBuilder& b, Vec3 radii = {0.32f, 0.28f, 0.42f}) {
    b.useMaterial();
    b.sphere({}, radii, 1);
}

// Sets no paint, so the head takes whatever is in force: the bird's material straight after
// body(), or scarlet in parrot(), which paints between the two calls.
void head(MeshBuilder& b) {
    b.sphere({0.0f, 0.2f, 0.34f}, {0.23f, 0.22f, 0.23f}, 1);
}

// The patch shows only where it bulges out of the body, at the lower front. On the classic bird at
// z = 0.25 it reaches down to about y = -0.243 while the body stops at -0.225. Changing the body's
// radii changes how much of it is seen.
void belly(MeshBuilder& b, Color color, float amount) {
    b.usePaint(color, amount);
    b.sphere({0.0f, -0.07f, 0.1f}, {0.25f, 0.2f, 0.3f}, 1);
}

// Also uses the paint in force. The fan starts at z = -0.34, inside the back of the body, and
// widens towards its end: by default from 0.1 across to 0.34 across at z = -0.64.
void tail(MeshBuilder& b, float length = 0.3f, float spread = 0.17f) {
    b.slab(
        {{-0.05f, -0.34f}, {0.05f, -0.34f}, {spread, -0.34f - length}, {-spread, -0.34f - length}},
        0.06f, 0.05f);
}

void tuft(MeshBuilder& b) {
    b.setTransform(place({0.0f, 0.4f, 0.3f}, {-35.0f, 0.0f, 0.0f}));
    b.frustum({}, 0.06f, 0.0f, 0.16f, 4);
    b.setTransform(kIdentity);
}

void beak(MeshBuilder& b, Color color = paint::beak, float radius = 0.085f, float length = 0.2f) {
    b.usePaint(color);
    // A frustum grows along its own +y, so 90 degrees about x points it forwards along +z. Its
    // base at z = 0.53 lies about 0.04 inside the default head, which leaves no gap at the join.
    b.setTransform(place({0.0f, 0.17f, 0.53f}, {90.0f, 0.0f, 0.0f}));
    b.frustum({}, radius, 0.0f, length, 4, 45.0f);
    b.setTransform(kIdentity);
}

void eyes(MeshBuilder& b, float size = 1.0f) {
    b.usePaint(paint::eye);
    // The size scales the radii but not the positions, so larger eyes stay where they are on the
    // face.
    for (float side : {-1.0f, 1.0f})
        b.sphere({side * 0.135f, 0.27f, 0.5f}, Vec3{0.04f, 0.05f, 0.04f} * size, 0);
}

// The wings, hinged at their roots; `tip` stretches them outwards.
void wings(MeshBuilder& b, float tip = 1.0f, float shade = 0.9f) {
    b.useMaterial(shade);
    for (float side : {-1.0f, 1.0f}) {
        // Shapes added while a hinge side is set belong to that wing and flap with it. The hinge
        // goes back to 0 after the loop so that nothing added later moves with a wing.
        b.setHinge(side);
        const float root = kWingHinge.x;
        // Stretches the distance from the hinge rather than x itself, so the root stays put at any
        // tip: with 0.55, a point 0.4 out from the root lands 0.22 out.
        auto out = [&](float x) { return root + (x - root) * tip; };
        std::vector<Vec2> wing = {{root, 0.2f},
                                  {root, -0.2f},
                                  {out(0.6f), -0.27f},
                                  {out(0.86f), -0.13f},
                                  {out(0.74f), 0.09f}};
        for (Vec2& p : wing)
            p.x *= side;
        b.slab(wing, kWingHinge.y, 0.06f);
    }
    b.setHinge(0.0f);
}

void feet(MeshBuilder& b, Color color) {
    b.usePaint(color);
    for (float side : {-1.0f, 1.0f})
        b.box({side * 0.12f, -0.28f, 0.12f}, {0.1f, 0.04f, 0.16f});
}

// ---- The looks ------------------------------------------------------------------------------

void classic(MeshBuilder& b) {
    body(b);
    head(b);
    belly(b, paint::cream, 0.55f);
    b.useMaterial(0.85f);
    tail(b);
    tuft(b);
    beak(b);
    eyes(b);
    wings(b);
}

// A round bird with a bright breast and a fanned tail.
void robin(MeshBuilder& b) {
    body(b, {0.34f, 0.3f, 0.4f});
    head(b);
    belly(b, paint::breast, 1.0f);
    b.useMaterial(0.8f);
    tail(b, 0.34f, 0.24f);
    beak(b, paint::darkBeak, 0.06f, 0.16f);
    eyes(b);
    wings(b);
}

// A tall swept-back crest, a white front and a dark collar.
void jay(MeshBuilder& b) {
    body(b);
    head(b);
    belly(b, paint::white, 0.8f);
    b.useMaterial(1.1f);
    for (int i = 0; i < 3; ++i) {
        // Each feather starts further back and lower, leans further and is shorter: back is 0,
        // 0.07 and 0.14, which gives tilts of -50, -62 and -74 degrees and lengths of 0.3, 0.23
        // and 0.16.
        const float back = static_cast<float>(i) * 0.07f;
        b.setTransform(
            place({0.0f, 0.38f - back * 0.5f, 0.32f - back}, {-50.0f - 12.0f * i, 0, 0}));
        b.frustum({}, 0.07f, 0.0f, 0.3f - back, 4);
    }
    b.setTransform(kIdentity);
    b.usePaint(paint::navy);
    b.box({0.0f, 0.07f, 0.44f}, {0.34f, 0.05f, 0.14f});
    b.useMaterial(0.85f);
    tail(b, 0.4f, 0.14f);
    beak(b, paint::darkBeak);
    eyes(b);
    wings(b);
}

// Ear tufts, a pale face and big round eyes.
void owl(MeshBuilder& b) {
    body(b, {0.36f, 0.32f, 0.38f});
    // Takes the place of head() with a wider ball, so the ear and eye positions below are fitted
    // to this one.
    b.sphere({0.0f, 0.22f, 0.3f}, {0.27f, 0.25f, 0.24f}, 1);
    belly(b, paint::cream, 0.7f);
    b.useMaterial(0.8f);
    for (float side : {-1.0f, 1.0f}) {
        // The sign of the tilt follows the side, so both tufts lean outwards.
        b.setTransform(place({side * 0.15f, 0.4f, 0.3f}, {0.0f, 0.0f, -side * 20.0f}));
        b.frustum({}, 0.07f, 0.0f, 0.2f, 4);
    }
    b.setTransform(kIdentity);
    for (float side : {-1.0f, 1.0f}) {
        b.usePaint(paint::cream);
        b.sphere({side * 0.11f, 0.25f, 0.49f}, {0.1f, 0.1f, 0.05f}, 1);
        b.usePaint(paint::eye);
        // The pupil's front lies at z = 0.565 and the pale disc's at 0.54; moved back by more than
        // 0.025 it would vanish into the disc.
        b.sphere({side * 0.11f, 0.25f, 0.535f}, {0.05f, 0.05f, 0.03f}, 0);
    }
    b.useMaterial(0.85f);
    tail(b, 0.18f, 0.14f);
    beak(b, paint::darkBeak, 0.05f, 0.12f);
    wings(b, 0.9f, 0.8f);
}

// A tall white front, short flippers and orange feet.
void penguin(MeshBuilder& b) {
    body(b, {0.32f, 0.34f, 0.4f});
    head(b);
    b.usePaint(paint::white);
    b.sphere({0.0f, -0.02f, 0.16f}, {0.26f, 0.28f, 0.28f}, 1);
    b.sphere({0.0f, 0.15f, 0.42f}, {0.16f, 0.12f, 0.12f}, 1);
    b.useMaterial(0.85f);
    tail(b, 0.12f, 0.1f);
    beak(b, paint::orange, 0.06f, 0.15f);
    eyes(b);
    feet(b, paint::orange);
    wings(b, 0.55f, 0.9f);
}

// Long legs trailing behind and a dark-tipped, drooping beak.
void flamingo(MeshBuilder& b) {
    body(b, {0.3f, 0.27f, 0.44f});
    head(b);
    belly(b, paint::white, 0.25f);
    b.useMaterial(0.85f);
    tail(b, 0.2f, 0.12f);
    b.usePaint(paint::ivory);
    // Twenty degrees past level, so the beak droops. Both pieces share this transform: the tip
    // starts at 0.14, the length of the first piece, with the same radius of 0.05, so they meet
    // without a step.
    b.setTransform(place({0.0f, 0.17f, 0.52f}, {110.0f, 0.0f, 0.0f}));
    b.frustum({}, 0.08f, 0.05f, 0.14f, 4, 45.0f);
    b.usePaint(paint::darkBeak);
    b.frustum({0.0f, 0.14f, 0.0f}, 0.05f, 0.0f, 0.12f, 4, 45.0f);
    b.setTransform(kIdentity);
    eyes(b);
    b.usePaint(paint::pinkLeg);
    for (float side : {-1.0f, 1.0f}) {
        // At -120 degrees a leg points back and down: its 0.6 length ends about 0.52 further back
        // and 0.3 lower.
        b.setTransform(place({side * 0.08f, -0.2f, -0.1f}, {-120.0f, 0.0f, 0.0f}));
        b.frustum({}, 0.025f, 0.02f, 0.6f, 4);
    }
    b.setTransform(kIdentity);
    wings(b, 1.15f);
}

// A huge two-tone beak and a white throat.
void toucan(MeshBuilder& b) {
    body(b);
    head(b);
    b.usePaint(paint::white);
    b.sphere({0.0f, 0.08f, 0.42f}, {0.17f, 0.14f, 0.12f}, 1);
    b.useMaterial(0.85f);
    tail(b, 0.36f, 0.12f);
    b.usePaint(paint::orange);
    b.setTransform(place({0.0f, 0.18f, 0.52f}, {95.0f, 0.0f, 0.0f}));
    b.frustum({}, 0.14f, 0.09f, 0.3f, 6, 30.0f);
    b.usePaint(paint::yellow);
    // Continues the orange piece: it starts at that piece's length, 0.3, and its end radius, 0.09.
    // Change these in pairs.
    b.frustum({0.0f, 0.3f, 0.0f}, 0.09f, 0.0f, 0.2f, 6, 30.0f);
    b.setTransform(kIdentity);
    eyes(b, 1.2f);
    wings(b);
}

// A red head, a curved pale beak and long red and blue tail feathers.
void parrot(MeshBuilder& b) {
    body(b);
    b.usePaint(paint::scarlet);
    head(b);
    belly(b, paint::yellow, 0.45f);
    for (float side : {-1.0f, 0.0f, 1.0f}) {
        b.usePaint(side == 0.0f ? paint::blue : paint::scarlet);
        // The feathers overlap at the root, so the middle one is set at 0.07 and the outer two at
        // 0.03, a full thickness apart, to keep their faces from coinciding.
        b.slab({{side * 0.06f - 0.04f, -0.3f},
                {side * 0.06f + 0.04f, -0.3f},
                {side * 0.14f + 0.05f, -0.95f},
                {side * 0.14f - 0.05f, -0.95f}},
               0.05f - 0.02f * (side == 0.0f ? -1.0f : 1.0f), 0.04f);
    }
    b.usePaint(paint::ivory);
    b.setTransform(place({0.0f, 0.19f, 0.52f}, {120.0f, 0.0f, 0.0f}));
    b.frustum({}, 0.09f, 0.0f, 0.2f, 4, 45.0f);
    b.setTransform(kIdentity);
    eyes(b);
    wings(b, 1.05f);
}

// A crown of flame and a long burning tail.
void phoenix(MeshBuilder& b) {
    body(b, {0.3f, 0.27f, 0.44f});
    head(b);
    belly(b, paint::yellow, 0.6f);
    const Color flames[] = {paint::yellow, paint::orange, paint::scarlet};
    for (int i = 0; i < 3; ++i) {
        b.usePaint(flames[i]);
        b.setTransform(place({0.0f, 0.36f, 0.36f - 0.08f * i}, {-20.0f - 15.0f * i, 0.0f, 0.0f}));
        b.frustum({}, 0.07f, 0.0f, 0.32f - 0.05f * i, 5);
    }
    for (int i = 0; i < 3; ++i) {
        // Runs through the colours backwards, so the feathers turned -25, 0 and 25 degrees are
        // scarlet, orange and yellow.
        b.usePaint(flames[2 - i]);
        const float spread = (static_cast<float>(i) - 1.0f) * 25.0f;
        b.setTransform(place({0.0f, 0.05f, -0.3f}, {-100.0f, spread, 0.0f}));
        b.frustum({}, 0.07f, 0.0f, 0.75f, 5);
    }
    b.setTransform(kIdentity);
    beak(b, paint::yellow);
    eyes(b);
    wings(b, 1.25f, 1.0f);
}

// A boxy tin bird with an antenna and glowing eyes.
void robot(MeshBuilder& b) {
    b.useMaterial();
    b.roundedCube({}, 0.62f, 0.2f, 2);
    b.roundedCube({0.0f, 0.24f, 0.32f}, 0.4f, 0.2f, 2);
    b.usePaint(paint::steel);
    // The rod starts at y = 0.42, just under the top of the head at 0.44, and ends inside the red
    // ball.
    b.box({0.0f, 0.53f, 0.3f}, {0.03f, 0.22f, 0.03f});
    b.usePaint(paint::scarlet);
    b.sphere({0.0f, 0.66f, 0.3f}, {0.05f, 0.05f, 0.05f}, 0);
    b.usePaint(paint::cyan);
    for (float side : {-1.0f, 1.0f})
        b.box({side * 0.09f, 0.28f, 0.52f}, {0.07f, 0.05f, 0.02f});
    b.usePaint(paint::yellow);
    b.box({0.0f, 0.16f, 0.58f}, {0.12f, 0.06f, 0.14f});
    b.usePaint(paint::steel);
    tail(b, 0.2f, 0.12f);
    wings(b, 0.95f, 0.8f);
}

}  // namespace

void addBirdModels(platform::MeshLibrary& meshes) {
    using Recipe = std::pair<const char*, platform::MeshRecipe>;
    // The names are the keys the meshes are registered under. The wings pose goes with the hinge
    // that wings() sets in each of these looks.
    for (auto [name, recipe] : std::initializer_list<Recipe>{
             {"bird", classic},
             {"birdRobin", robin},
             {"birdJay", jay},
             {"birdOwl", owl},
             {"birdPenguin", penguin},
             {"birdFlamingo", flamingo},
             {"birdToucan", toucan},
             {"birdParrot", parrot},
             {"birdPhoenix", phoenix},
             {"birdRobot", robot},
         })
        meshes.add(name, recipe, platform::MeshPose::wings);
}

}  // namespace plumtrel
