// The game's models built in code: closed, outward-facing, flat-shaded triangles, and birds
// whose wings can flap.
#include <gtest/gtest.h>

#include <algorithm>  // Required for: std::find
#include <set>
#include <string_view>

#include "platform/render/MeshLibrary.hpp"
#include "platform/world/RenderSettings.hpp"
#include "progress/skins/BirdSkins.hpp"
#include "race/art/Models.hpp"
#include "support/MeshVolume.hpp"

namespace {

using platform::Mesh;
using platform::MeshVertex;
using platform::Vec3;
using testing_support::signedVolume;

// The engine's plain solids and every model of the game, as the game starts with them.
platform::MeshLibrary withModels() {
    platform::MeshLibrary library;
    plumtrel::addModels(library);
    return library;
}

// Meshes carry no index list: each run of three vertices is one triangle, so the count must divide
// by 3 before the loop may read i + 1 and i + 2. The two ASSERTs stop the test there, as carrying
// on would read past the end.
TEST(MeshLibrary, EveryMeshIsTrianglesWhoseNormalsFollowTheirWinding) {
    const platform::MeshLibrary library = withModels();
    for (std::string_view name : library.names()) {
        Mesh mesh = library.build(name);
        ASSERT_FALSE(mesh.vertices.empty()) << name;
        ASSERT_EQ(mesh.vertices.size() % 3, 0u) << name;
        for (std::size_t i = 0; i < mesh.vertices.size(); i += 3) {
            const MeshVertex& a = mesh.vertices[i];
            const MeshVertex& b = mesh.vertices[i + 1];
            const MeshVertex& c = mesh.vertices[i + 2];
            EXPECT_NEAR(a.normal.length(), 1.0f, 1e-4f) << name;
            Vec3 winding = cross(b.position - a.position, c.position - a.position);
            // A sliver's cross product is close to zero and its direction is mostly rounding
            // noise, so such a triangle is held only to the unit length of its normal.
            if (winding.length() > 1e-6f) {
                EXPECT_GT(dot(winding, a.normal), 0.0f) << name << " triangle " << i / 3;
            }
        }
        // Signed volume comes out positive when a closed surface is wound outwards. The three
        // named meshes enclose nothing, so a new flat model has to be added to this list.
        if (name != "floor" && name != "startLine" && name != "skyCard") {  // flat ones
            EXPECT_GT(signedVolume(mesh), 0.0f) << name << " faces inwards";
        }
    }
}

TEST(MeshLibrary, BirdLooksAlongTheCourseWithAWingOnEachSide) {
    Mesh bird = withModels().build("bird");
    const MeshVertex* front = &bird.vertices.front();
    int right = 0, left = 0;
    for (const MeshVertex& v : bird.vertices) {
        if (v.position.z > front->position.z)
            front = &v;
        // The sign of hinge tells the wings apart: above 0 belongs to the +x side, below 0 to the
        // -x side, and 0 is the body. No wing vertex may lie inside its hinge line, with 1e-4 left
        // for float rounding.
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

// Every skin shows a model of its own that flaps; nothing else has wings.
TEST(MeshLibrary, EverySkinsBirdHasItsOwnModelWithWings) {
    const platform::MeshLibrary library = withModels();
    platform::RenderSettings materials;
    std::set<std::string_view> skinModels;
    const auto skins = plumtrel::makeBirdSkins(materials);
    for (const plumtrel::PlayerScript::oneSkin& skin : skins) {
        const auto names = library.names();
        EXPECT_NE(std::find(names.begin(), names.end(), skin.birdMesh), names.end())
            << skin.skinName;
        skinModels.insert(skin.birdMesh);
    }
    // A set keeps one copy of a repeated name, so two skins sharing a mesh would leave it smaller
    // than the list of skins.
    EXPECT_EQ(skinModels.size(), skins.size());
    for (std::string_view name : library.names())
        EXPECT_EQ(library.hasWings(name), skinModels.contains(name)) << name;
}

}  // namespace
