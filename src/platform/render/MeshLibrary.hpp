#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/render/Mesh.hpp"

namespace platform {

// The course's low-poly meshes, built in code by name. Scenery pieces stand on y = 0 and are
// about three units tall; "bird" and the skins' birds ("birdRobin", ...) face +z with their
// wings hinged at ±kWingHinge; "skinStand" is the skins screen's turntable; "floor" is a
// flat 1 x 1 plane that the scene scales; "cube" and "sphere" are one unit across around the
// origin. Any other name gets a rounded cube of one unit.
Mesh buildMesh(std::string_view name);
// The names buildMesh builds a mesh of its own for.
const std::vector<std::string_view>& knownMeshNames();

// Where the bird's right wing is hinged (x, y), along its root; the left wing mirrors it.
// The wings turn about the z axis through this point.
inline constexpr Vec2 kWingHinge{0.22f, 0.08f};

}  // namespace platform
