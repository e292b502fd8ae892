#pragma once
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/core/Matrix.hpp"
#include "platform/render/Mesh.hpp"

namespace platform {

// Builds low-poly meshes from simple solids. Each solid is placed by the current transform
// and coloured by the current paint; normals are taken from the placed triangles, so any
// placement (including mirroring and uneven scale) keeps them pointing outwards.
// A placement for MeshBuilder::setTransform: moved, turned (Euler degrees) and scaled.
inline Mat4 place(Vec3 position, Vec3 eulerDegrees = {}, Vec3 scale = Vec3::one()) {
    return Mat4::trs(position, eulerDegrees, scale);
}

class MeshBuilder {
  public:
    // Placement of the solids that follow, in the mesh's own space.
    void setTransform(const Mat4& placement);
    // The solids that follow take the material colour times `shade`.
    void useMaterial(float shade = 1.0f);
    // The solids that follow take `color`, blended over the material colour by `amount`.
    void usePaint(Color color, float amount = 1.0f, float shade = 1.0f);
    // The solids that follow flap as the right (+1) or left (-1) wing, or not at all (0).
    void setHinge(float hinge);

    // Counter-clockwise seen from the side the face looks at.
    void triangle(Vec3 a, Vec3 b, Vec3 c);
    void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    // A quad whose paint fades from `low` at a and b to `high` at c and d (over the material
    // colour, at the current shade): a backdrop's sky.
    void fadingQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color low, Color high);
    // An axis-aligned box.
    void box(Vec3 centre, Vec3 size);
    // A prism, frustum or (with topRadius 0) cone standing on `base` along +y.
    void frustum(Vec3 base, float bottomRadius, float topRadius, float height, int sides,
                 float twistDegrees = 0.0f);
    // A geodesic sphere (subdivisions 0: icosahedron of 20 faces, 1: 80, 2: 320) with the
    // given radii; `jitter` pushes its corners in and out for rocks.
    void sphere(Vec3 centre, Vec3 radii, int subdivisions, float jitter = 0.0f);
    // The upper half of a sphere (domes, caps, dunes) standing on `base`.
    void dome(Vec3 base, Vec3 radii, int segments, int rings);
    // A flat outline (x, z, counter-clockwise seen from above) given `thickness` along y
    // around height y.
    void slab(const std::vector<Vec2>& outline, float y, float thickness);
    // A cube with rounded edges, `rounding` of its half size.
    void roundedCube(Vec3 centre, float size, float rounding, int steps);

    const Mesh& mesh() const { return mesh_; }
    Mesh take() { return std::move(mesh_); }

  private:
    MeshVertex corner(Vec3 position, Vec3 normal) const;

    Mesh mesh_;                            // what has been built so far
    Mat4 placement_;                       // applied to the solids that follow
    Color paint_{1.0f, 1.0f, 1.0f, 0.0f};  // fixed colour and how much it shows
    float shade_ = 1.0f;                   // brightness factor
    float hinge_ = 0.0f;                   // wing of the solids that follow
};

}  // namespace platform
