#pragma once
#include <vector>

#include "platform/core/Math.hpp"

namespace platform {

// One corner of a flat-shaded triangle of the course meshes.
struct MeshVertex {
    Vec3 position;  // model space: y up, +z the way the course runs
    Vec3 normal;    // unit normal of the triangle it belongs to
    Color paint;    // fixed colour; its alpha is how much it replaces the material colour
    float shade;    // brightness factor on the blended colour
    float hinge;    // 0 rigid, +1 right wing, -1 left wing (turned by the flap angle)
};

// Where the right wing of a mesh with wings is hinged (x, y), along its root; the left wing
// mirrors it. The wings turn about the z axis through this point.
inline constexpr Vec2 kWingHinge{0.22f, 0.08f};

// A triangle list built in code: every three vertices make a triangle, counter-clockwise
// seen from outside.
struct Mesh {
    std::vector<MeshVertex> vertices;  // three per triangle
};

}  // namespace platform
