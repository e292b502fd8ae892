// What the course pass reads from the scene: the camera, the sun, the sky, the meshes with
// their poses and the particle puffs.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Object.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/render/BirdPose.hpp"
#include "platform/render/MeshLibrary.hpp"
#include "platform/render/Puffs.hpp"
#include "platform/render/WorldFrame.hpp"
#include "platform/world/Animator.hpp"
#include "platform/world/Camera.hpp"
#include "platform/world/Material.hpp"
#include "platform/world/MeshRenderer.hpp"
#include "platform/world/ParticleSystem.hpp"
#include "platform/world/RenderSettings.hpp"
#include "support/Harness.hpp"

namespace {

using platform::Object;
using platform::Vec3;

// Each test gets a fresh fixture, and with it an engine of its own, so cameras, lights and meshes
// of one test cannot turn up in another's frame.
struct WorldFrame : ::testing::Test {
    platform::Harness harness;

    platform::Engine& engine() { return harness.engine(); }
    void SetUp() override {
        // The scene's builder does nothing, so what collectWorld finds is what the test itself has
        // added.
        engine().scenes().add("empty", [](platform::Scene&) {});
        engine().scenes().loadNow("empty");
    }
    // The returned reference is the component; its object, for moving or hiding the camera, is
    // reached through object().
    platform::Camera& camera(const std::string& name, bool main) {
        auto& lens = engine().create(name).add<platform::Camera>();
        lens.main = main;
        return lens;
    }
    // The material is asked for under the object's own name. The tests give each mesh a different
    // name, so a colour in the frame tells which mesh it came from.
    Object& meshObject(const std::string& name, platform::Color color, Object* parent = nullptr) {
        Object& o = parent != nullptr ? parent->createChild(name) : engine().create(name);
        auto& renderer = o.add<platform::MeshRenderer>();
        renderer.mesh = "cube";
        renderer.material = &engine().renderSettings().material(name);
        renderer.material->color = color;
        return o;
    }
};

TEST_F(WorldFrame, TheMainCameraIsTheFirstActiveMarkedOneElseTheFirstActive) {
    // Without a camera the answer is a null pointer and a frame with hasCamera false, so a caller
    // has to check before using the eye or the view.
    EXPECT_EQ(platform::mainCamera(engine()), nullptr);
    EXPECT_FALSE(platform::collectWorld(engine(), 1.0f).hasCamera);

    // An unmarked camera serves as long as no usable marked one exists.
    platform::Camera& plain = camera("plain", false);
    EXPECT_EQ(platform::mainCamera(engine()), &plain);
    platform::Camera& hidden = camera("hidden", true);
    // Both ways of switching a camera off are tried, the inactive object here and the disabled
    // component below. Both cameras are marked, yet the unmarked "plain" still wins.
    hidden.object().setActive(false);
    platform::Camera& disabled = camera("disabled", true);
    disabled.setEnabled(false);
    EXPECT_EQ(platform::mainCamera(engine()), &plain);
    platform::Camera& marked = camera("marked", true);
    // Of two usable marked cameras the one created earlier is taken.
    camera("alsoMarked", true);
    EXPECT_EQ(platform::mainCamera(engine()), &marked);
    // "hidden" was created before "marked", so it takes over once active again: the order of
    // creation decides, not the order of activation.
    hidden.object().setActive(true);
    EXPECT_EQ(platform::mainCamera(engine()), &hidden);
}

TEST_F(WorldFrame, TheCameraLooksAlongItsForwardAxisWithXToTheRight) {
    platform::Camera& lens = camera("camera", true);
    lens.object().transform.localPosition = {0.0f, 2.0f, -10.0f};
    auto frame = platform::collectWorld(engine(), 0.5f);
    ASSERT_TRUE(frame.hasCamera);
    EXPECT_EQ(frame.eye, (Vec3{0.0f, 2.0f, -10.0f}));
    // Seen from the eye at (0, 2, -10) this point lies 1 to the right, level, and 10 ahead. The
    // view keeps x at 1 and turns the 10 ahead into z = -10.
    Vec3 ahead = frame.view.transformPoint({1.0f, 2.0f, 0.0f});
    EXPECT_NEAR(ahead.x, 1.0f, 1e-5f);    // right of the camera on screen
    EXPECT_NEAR(ahead.z, -10.0f, 1e-5f);  // in front: GL looks down -z

    lens.object().transform.localRotation = {0.0f, 90.0f, 0.0f};  // turned to look along +x
    // The frame is collected again because the first one holds the view from before the turn.
    frame = platform::collectWorld(engine(), 0.5f);
    // The offset from the eye is (5, 0, 0), straight along the new forward axis, so it comes out
    // centred with z = -5.
    Vec3 turned = frame.view.transformPoint({5.0f, 2.0f, -10.0f});
    EXPECT_NEAR(turned.x, 0.0f, 1e-4f);
    EXPECT_NEAR(turned.z, -5.0f, 1e-4f);
}

TEST_F(WorldFrame, OnlyActiveEnabledMeshesAreDrawnAndTranslucentOnesLastBackToFront) {
    camera("camera", true);
    // The camera is left unmoved and unturned, so a mesh's z position is also its expected depth:
    // 5 here and 20 for "far".
    Object& near = meshObject("near", {1, 0, 0, 1});
    near.transform.localPosition = {0, 0, 5};
    Object& far = meshObject("far", {0, 1, 0, 1});
    far.transform.localPosition = {0, 0, 20};
    // An alpha of 0.5 puts a mesh in the transparent list. The nearer pane is created first, so
    // creation order alone would give the wrong drawing order.
    Object& glassNear = meshObject("glassNear", {0, 0, 1, 0.5f});
    glassNear.transform.localPosition = {0, 0, 4};
    Object& glassFar = meshObject("glassFar", {0, 0, 1, 0.5f});
    glassFar.transform.localPosition = {0, 0, 30};
    // With alpha 0 there is nothing to see, and the mesh must appear in neither list.
    meshObject("invisible", {1, 1, 1, 0.0f});
    Object& parent = engine().create("parent");
    // This object is active itself; only its parent is switched off, which has to hide the child
    // as well.
    meshObject("underInactive", {1, 1, 1, 1}, &parent);
    parent.setActive(false);
    meshObject("disabled", {1, 1, 1, 1}).get<platform::MeshRenderer>()->setEnabled(false);

    auto frame = platform::collectWorld(engine(), 1.0f);
    // Seven meshes were made and three are left out, so two opaque and two transparent ones
    // remain. ASSERT stops the test here on a wrong size, before the indexing below.
    ASSERT_EQ(frame.opaque.size(), 2u);
    EXPECT_EQ(frame.opaque[0].color, (platform::Color{1, 0, 0, 1}));  // front to back
    EXPECT_NEAR(frame.opaque[0].depth, 5.0f, 1e-4f);
    // Blending mixes a surface with what is already drawn behind it, so the farthest pane, at 30,
    // has to come before the one at 4.
    ASSERT_EQ(frame.transparent.size(), 2u);
    EXPECT_NEAR(frame.transparent[0].depth, 30.0f, 1e-4f);  // back to front
    // Transforming the origin by the model matrix gives the object's position, which identifies
    // "glassNear" as the last one drawn.
    EXPECT_EQ(frame.transparent[1].model.transformPoint({}), (Vec3{0, 0, 4}));
}

TEST_F(WorldFrame, SkySunAndFogComeFromTheRenderSettings) {
    camera("camera", true);
    platform::RenderSettings& settings = engine().renderSettings();
    platform::Material& sky = settings.material("sky");
    // The two sky colours travel as named material properties: "_SkyTint" ends up as skyTop and
    // "_GroundColor" as skyHorizon.
    sky.setColorProperty("_SkyTint", {0.1f, 0.2f, 0.3f, 1});
    sky.setColorProperty("_GroundColor", {0.4f, 0.5f, 0.6f, 1});
    settings.skybox = &sky;
    settings.fogColor = {0.7f, 0.7f, 0.7f, 1};
    settings.fogStart = 10.0f;
    settings.fogEnd = 50.0f;
    Object& sun = engine().create("sun");
    // Turning by 90 degrees about x swings the forward axis down to -y. The frame stores the
    // opposite direction, towards the sun, hence y = 1 below.
    sun.transform.localRotation = {90.0f, 0.0f, 0.0f};  // shining straight down
    auto& light = sun.add<platform::Light>();
    light.color = {1.0f, 0.5f, 0.25f, 1};
    light.intensity = 2.0f;
    // A second light with its default values must not replace or add to the first one.
    engine().create("secondSun").add<platform::Light>();

    auto frame = platform::collectWorld(engine(), 1.0f);
    EXPECT_EQ(frame.skyTop, (platform::Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(frame.skyHorizon, (platform::Color{0.4f, 0.5f, 0.6f, 1}));
    EXPECT_EQ(frame.fogColor, (platform::Color{0.7f, 0.7f, 0.7f, 1}));
    EXPECT_FLOAT_EQ(frame.fogStart, 10.0f);
    EXPECT_FLOAT_EQ(frame.fogEnd, 50.0f);
    EXPECT_NEAR(frame.towardsSun.y, 1.0f, 1e-5f);
    // The light's colour is multiplied by its intensity without a cap at 1: 1.0 * 2 = 2.0 for red
    // and 0.25 * 2 = 0.5 for blue.
    EXPECT_FLOAT_EQ(frame.sunColor.r, 2.0f);
    EXPECT_FLOAT_EQ(frame.sunColor.b, 0.5f);
}

TEST_F(WorldFrame, BirdWingsBeatAfterAFlapAndGlideOtherwise) {
    camera("camera", true);
    // The builder adds no geometry because only the pose matters here: registering the mesh with
    // MeshPose::wings is what gives it wing angles.
    engine().meshes().add(
        "bird", [](platform::MeshBuilder&) {}, platform::MeshPose::wings);
    Object& bird = engine().create("bird");
    auto& animator = bird.add<platform::Animator>();
    animator.addClip("Flap", 0.4f, false);
    // The animator sits on the parent and the mesh on its child, so the pose has to be found from
    // the renderer's object upwards.
    Object& model = bird.createChild("model");
    auto& renderer = model.add<platform::MeshRenderer>();
    renderer.mesh = "bird";
    harness.frames(1);

    // Each call collects a new frame, so it reads the pose of the current moment. at(0) throws if
    // the mesh is not in the opaque list, where it is expected even without a material.
    auto wings = [&] { return platform::collectWorld(engine(), 1.0f).opaque.at(0).wingDegrees; };
    EXPECT_FLOAT_EQ(wings(), platform::bird_pose::kGlideDegrees);
    animator.setTrigger("Flap");
    float lowest = 1e9f, highest = -1e9f;
    // Twenty frames are about 0.33 s at 60 frames a second, which stays inside the 0.4 s clip, so
    // all the samples fall within the beat.
    for (int frame = 0; frame < 20; ++frame) {
        harness.frames(1);
        lowest = std::min(lowest, wings());
        highest = std::max(highest, wings());
    }
    // The wings must swing more than 20 degrees to both sides of the glide angle; a movement to
    // one side only would fail.
    EXPECT_GT(highest, platform::bird_pose::kGlideDegrees + 20.0f);
    EXPECT_LT(lowest, platform::bird_pose::kGlideDegrees - 20.0f);
    // This brings the time since the trigger to about 0.53 s, past the clip's 0.4 s.
    harness.seconds(0.2);
    EXPECT_FLOAT_EQ(wings(), platform::bird_pose::kGlideDegrees);  // the beat is over

    renderer.mesh = "cube";  // other meshes have no wings to pose
    EXPECT_FLOAT_EQ(wings(), 0.0f);
}

TEST(Puffs, ABurstSpreadsAndFadesWhileALoopKeepsPuffing) {
    platform::Harness harness;
    harness.engine().scenes().add("effects", [](platform::Scene&) {});
    harness.engine().scenes().loadNow("effects");
    Object& holder = harness.engine().create("dust");
    auto& burst = holder.add<platform::ParticleSystem>();
    burst.duration = 1.0f;
    harness.frames(1);
    // Adding the component does not start it: there are no puffs until play() is called.
    EXPECT_TRUE(platform::puffsOf(burst, {}).empty());  // not playing

    burst.play();
    // Measures how far the farthest puff's centre lies from the origin.
    auto spread = [&](const std::vector<platform::Puff>& puffs) {
        float farthest = 0.0f;
        for (const auto& p : puffs)
            farthest = std::max(farthest, p.centre.length());
        return farthest;
    };
    // The burst lasts 1 s and is sampled at about 0.2 s and 0.7 s. The last wait takes it to 1.2
    // s, when it must have ended.
    harness.seconds(0.2);
    auto early = platform::puffsOf(burst, {});
    harness.seconds(0.5);
    auto late = platform::puffsOf(burst, {});
    ASSERT_EQ(early.size(), static_cast<std::size_t>(platform::puffs::kCount));
    EXPECT_GT(spread(late), spread(early));
    // Index 0 is compared in both samples, so this relies on puffsOf giving the puffs in the same
    // order at each call.
    EXPECT_LT(late[0].color.a, early[0].color.a);
    EXPECT_GT(late[0].radius, early[0].radius);
    harness.seconds(0.5);
    EXPECT_TRUE(platform::puffsOf(burst, {}).empty());  // the burst is over

    burst.loop = true;
    burst.play();
    // Five seconds are five times the duration; a looping system still has its full number of
    // puffs then.
    harness.seconds(5.0);
    EXPECT_EQ(platform::puffsOf(burst, {1, 2, 3}).size(),
              static_cast<std::size_t>(platform::puffs::kCount));
}

}  // namespace
