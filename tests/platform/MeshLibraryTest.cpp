// The engine's plain solids built in code: closed, outward-facing, flat-shaded triangles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/render/MeshBuilder.hpp"
#include "platform/render/MeshLibrary.hpp"
#include "support/MeshVolume.hpp"

namespace {

using platform::Mesh;
using platform::MeshVertex;
using platform::Vec3;

using testing_support::signedVolume;

TEST(MeshBuilder, AFadingQuadChangesItsPaintFromItsLowerToItsUpperCorners) {
    platform::MeshBuilder builder;
    const platform::Color low{1, 0, 0, 1}, high{0, 0, 1, 0};
    // The first two corners lie at y -1 and take the low colour; the last two lie at y 1 and take
    // the high one.
    builder.fadingQuad({1, -1, 0}, {-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, low, high);
    const Mesh& mesh = builder.mesh();
    // Two triangles that share no vertices, so 2 * 3.
    ASSERT_EQ(mesh.vertices.size(), 6u);
    for (const MeshVertex& v : mesh.vertices)
        EXPECT_EQ(v.paint, v.position.y > 0.0f ? high : low);
    // The solids after it take the builder's own paint again.
    builder.box({}, Vec3::one());
    EXPECT_EQ(builder.mesh().vertices.back().paint.a, 0.0f);
}

TEST(MeshLibrary, SolidsFaceAwayFromTheirCentre) {
    const platform::MeshLibrary library;
    for (std::string_view name : {"sphere", "cube"}) {
        Mesh mesh = library.build(name);
        for (std::size_t i = 0; i < mesh.vertices.size(); i += 3) {
            Vec3 centroid = (mesh.vertices[i].position + mesh.vertices[i + 1].position +
                             mesh.vertices[i + 2].position) *
                            (1.0f / 3.0f);
            // Both solids are centred on the origin, so the centroid is also the direction from
            // the centre out to the face, and a positive dot product means the normal points away.
            EXPECT_GT(dot(mesh.vertices[i].normal, centroid), 0.0f) << name;
        }
    }
}

TEST(MeshBuilder, MirroredAndStretchedSolidsStillFaceOutwards) {
    platform::MeshBuilder builder;
    // The negative x scale mirrors the solids, which reverses the winding of their triangles
    // unless the builder turns it back.
    builder.setTransform(platform::Mat4::scaling({-1.0f, 3.0f, 0.5f}));
    builder.sphere({}, {1.0f, 1.0f, 1.0f}, 1);
    builder.box({3.0f, 0.0f, 0.0f}, Vec3::one());
    const Mesh& mesh = builder.mesh();
    for (std::size_t i = 0; i < mesh.vertices.size(); i += 3) {
        Vec3 a = mesh.vertices[i].position, b = mesh.vertices[i + 1].position,
             c = mesh.vertices[i + 2].position;
        // The cross product gives the side implied by the vertex order, which must be the side the
        // stored normal points to.
        EXPECT_GT(dot(cross(b - a, c - a), mesh.vertices[i].normal), 0.0f);
    }
    // Winding and normals would also agree if both pointed inwards; the positive volume shows that
    // the mesh is not inside out.
    EXPECT_GT(signedVolume(mesh), 0.0f);
}

TEST(MeshLibrary, FloorIsAUnitPlaneFacingUp) {
    const platform::MeshLibrary library;
    Mesh floor = library.build("floor");
    for (const MeshVertex& v : floor.vertices) {
        EXPECT_FLOAT_EQ(v.position.y, 0.0f);
        // Each vertex sits at plus or minus half a unit, so the plane has side 1 and is centred on
        // the origin.
        EXPECT_FLOAT_EQ(std::abs(v.position.x), 0.5f);
        EXPECT_FLOAT_EQ(std::abs(v.position.z), 0.5f);
        EXPECT_NEAR(v.normal.y, 1.0f, 1e-6f);
    }
}

TEST(MeshLibrary, UnknownNamesGetARoundedUnitCube) {
    const platform::MeshLibrary library;
    Mesh unknown = library.build("noSuchMesh");
    EXPECT_EQ(unknown.vertices.size(), library.build("anotherOne").vertices.size());
    // The largest coordinate along any axis; 0.5 means the rounded shape still fills the width of
    // a unit cube.
    float reach = 0.0f;
    for (const MeshVertex& v : unknown.vertices) {
        reach = std::max(
            {reach, std::abs(v.position.x), std::abs(v.position.y), std::abs(v.position.z)});
        // Rounded: no corner reaches out to the cube's corners.
        EXPECT_LT(v.position.length(), 0.5f * std::sqrt(3.0f) - 0.05f);
    }
    EXPECT_NEAR(reach, 0.5f, 1e-4f);
}

}  // namespace
