// The course's meshes built in code: closed, outward-facing, flat-shaded triangles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/render/MeshBuilder.hpp"
#include "platform/render/MeshLibrary.hpp"

namespace {

using platform::Mesh;
using platform::MeshVertex;
using platform::Vec3;

// Six times the volume enclosed by the triangles, positive when they face outwards.
float signedVolume(const Mesh& mesh) {
    float volume = 0.0f;
    for (std::size_t i = 0; i + 2 < mesh.vertices.size(); i += 3) {
        volume += dot(mesh.vertices[i].position,
                      cross(mesh.vertices[i + 1].position, mesh.vertices[i + 2].position));
    }
    return volume;
}

TEST(MeshLibrary, EveryMeshIsTrianglesWhoseNormalsFollowTheirWinding) {
    for (std::string_view name : platform::knownMeshNames()) {
        Mesh mesh = platform::buildMesh(name);
        ASSERT_FALSE(mesh.vertices.empty()) << name;
        ASSERT_EQ(mesh.vertices.size() % 3, 0u) << name;
        for (std::size_t i = 0; i < mesh.vertices.size(); i += 3) {
            const MeshVertex& a = mesh.vertices[i];
            const MeshVertex& b = mesh.vertices[i + 1];
            const MeshVertex& c = mesh.vertices[i + 2];
            EXPECT_NEAR(a.normal.length(), 1.0f, 1e-4f) << name;
            Vec3 winding = cross(b.position - a.position, c.position - a.position);
            if (winding.length() > 1e-6f) {
                EXPECT_GT(dot(winding, a.normal), 0.0f) << name << " triangle " << i / 3;
            }
        }
        if (name != "floor" && name != "startLine" && name != "skyCard") {  // flat ones
            EXPECT_GT(signedVolume(mesh), 0.0f) << name << " faces inwards";
        }
    }
}

TEST(MeshBuilder, AFadingQuadChangesItsPaintFromItsLowerToItsUpperCorners) {
    platform::MeshBuilder builder;
    const platform::Color low{1, 0, 0, 1}, high{0, 0, 1, 0};
    builder.fadingQuad({1, -1, 0}, {-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, low, high);
    const Mesh& mesh = builder.mesh();
    ASSERT_EQ(mesh.vertices.size(), 6u);
    for (const MeshVertex& v : mesh.vertices)
        EXPECT_EQ(v.paint, v.position.y > 0.0f ? high : low);
    // The solids after it take the builder's own paint again.
    builder.box({}, Vec3::one());
    EXPECT_EQ(builder.mesh().vertices.back().paint.a, 0.0f);
}

TEST(MeshLibrary, SolidsFaceAwayFromTheirCentre) {
    for (std::string_view name : {"sphere", "cube"}) {
        Mesh mesh = platform::buildMesh(name);
        for (std::size_t i = 0; i < mesh.vertices.size(); i += 3) {
            Vec3 centroid = (mesh.vertices[i].position + mesh.vertices[i + 1].position +
                             mesh.vertices[i + 2].position) *
                            (1.0f / 3.0f);
            EXPECT_GT(dot(mesh.vertices[i].normal, centroid), 0.0f) << name;
        }
    }
}

TEST(MeshBuilder, MirroredAndStretchedSolidsStillFaceOutwards) {
    platform::MeshBuilder builder;
    builder.setTransform(platform::Mat4::scaling({-1.0f, 3.0f, 0.5f}));
    builder.sphere({}, {1.0f, 1.0f, 1.0f}, 1);
    builder.box({3.0f, 0.0f, 0.0f}, Vec3::one());
    const Mesh& mesh = builder.mesh();
    for (std::size_t i = 0; i < mesh.vertices.size(); i += 3) {
        Vec3 a = mesh.vertices[i].position, b = mesh.vertices[i + 1].position,
             c = mesh.vertices[i + 2].position;
        EXPECT_GT(dot(cross(b - a, c - a), mesh.vertices[i].normal), 0.0f);
    }
    EXPECT_GT(signedVolume(mesh), 0.0f);
}

TEST(MeshLibrary, FloorIsAUnitPlaneFacingUp) {
    Mesh floor = platform::buildMesh("floor");
    for (const MeshVertex& v : floor.vertices) {
        EXPECT_FLOAT_EQ(v.position.y, 0.0f);
        EXPECT_FLOAT_EQ(std::abs(v.position.x), 0.5f);
        EXPECT_FLOAT_EQ(std::abs(v.position.z), 0.5f);
        EXPECT_NEAR(v.normal.y, 1.0f, 1e-6f);
    }
}

TEST(MeshLibrary, BirdLooksAlongTheCourseWithAWingOnEachSide) {
    Mesh bird = platform::buildMesh("bird");
    const MeshVertex* front = &bird.vertices.front();
    int right = 0, left = 0;
    for (const MeshVertex& v : bird.vertices) {
        if (v.position.z > front->position.z)
            front = &v;
        if (v.hinge > 0.0f) {
            ++right;
            EXPECT_GE(v.position.x, platform::kWingHinge.x - 1e-4f);
        } else if (v.hinge < 0.0f) {
            ++left;
            EXPECT_LE(v.position.x, -platform::kWingHinge.x + 1e-4f);
        }
    }
    EXPECT_GT(right, 0);
    EXPECT_EQ(left, right);
    EXPECT_FLOAT_EQ(front->paint.a, 1.0f);  // the beak keeps its own colour
    EXPECT_FLOAT_EQ(front->hinge, 0.0f);
}

TEST(MeshLibrary, UnknownNamesGetARoundedUnitCube) {
    Mesh unknown = platform::buildMesh("noSuchMesh");
    EXPECT_EQ(unknown.vertices.size(), platform::buildMesh("anotherOne").vertices.size());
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
