/*
 * Turns the active objects of the loaded scenes into the sorted lists that one 3D frame is drawn
 * from. The same tree walk serves twice: first to choose the camera, then to gather meshes, the
 * sun and the playing particle systems. Gathered meshes wait in a local list until the view matrix
 * exists, because their depth, and so their drawing order, is measured along it. The finished
 * frame points at mesh names held by the renderers, so it has to be used before those components
 * go away.
 */
#include "platform/render/WorldFrame.hpp"

#include <algorithm>   // Required for: std::sort
#include <functional>  // Required for: std::function

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/render/BirdPose.hpp"
#include "platform/render/MeshLibrary.hpp"
#include "platform/world/Animator.hpp"
#include "platform/world/Camera.hpp"
#include "platform/world/Material.hpp"
#include "platform/world/MeshRenderer.hpp"
#include "platform/world/ParticleSystem.hpp"
#include "platform/world/RenderSettings.hpp"

namespace platform {
namespace {

constexpr Color kDefaultSkyTop{0.45f, 0.7f, 1.0f, 1.0f};
constexpr Color kDefaultSkyHorizon{0.85f, 0.93f, 1.0f, 1.0f};

// Visits the active objects of the loaded scenes, parents before children, with their world
// matrices.
void visitActive(Engine& engine, const std::function<void(Object&, const Mat4&)>& visitor) {
    // An inactive or destroyed object ends the walk for its whole subtree, so an active child
    // under an inactive parent is not visited. The lambda is a std::function because it calls
    // itself by name.
    std::function<void(Object&, const Mat4&)> walk = [&](Object& object, const Mat4& parent) {
        if (!object.activeSelf() || object.destroyed())
            return;
        Mat4 world = parent * object.localMatrix();
        visitor(object, world);
        for (const auto& child : object.children())
            walk(*child, world);
    };
    for (Object* root : engine.roots())
        walk(*root, Mat4{});
}

}  // namespace

Camera* mainCamera(Engine& engine) {
    Camera* first = nullptr;
    Camera* marked = nullptr;
    visitActive(engine, [&](Object& object, const Mat4&) {
        Camera* camera = object.get<Camera>();
        if (camera == nullptr || !camera->enabled())
            return;
        // The walk cannot stop early, so the null tests here and below keep the first match in
        // scene order instead of the last.
        if (first == nullptr)
            first = camera;
        if (marked == nullptr && camera->main)
            marked = camera;
    });
    return marked != nullptr ? marked : first;
}

WorldFrame collectWorld(Engine& engine, float aspect) {
    WorldFrame frame;
    RenderSettings& settings = engine.renderSettings();
    frame.fogColor = settings.fogColor;
    frame.fogStart = settings.fogStart;
    // Keeps the fog range from shrinking to zero or turning negative: a start of 50 with an end of
    // 20 gives an end of 50.01.
    frame.fogEnd = std::max(settings.fogEnd, settings.fogStart + 0.01f);
    frame.skyTop = kDefaultSkyTop;
    frame.skyHorizon = kDefaultSkyHorizon;
    if (settings.skybox != nullptr) {
        frame.skyTop = settings.skybox->colorProperty("_SkyTint");
        frame.skyHorizon = settings.skybox->colorProperty("_GroundColor");
    }

    Camera* camera = mainCamera(engine);
    bool sunFound = false;
    std::vector<MeshDraw> draws;
    std::vector<std::pair<const ParticleSystem*, Vec3>> effects;
    visitActive(engine, [&](Object& object, const Mat4& world) {
        for (const auto& component : object.components()) {
            if (!component->enabled())
                continue;
            Component* c = component.get();
            if (auto* renderer = dynamic_cast<MeshRenderer*>(c)) {
                Color color =
                    renderer->material != nullptr ? renderer->material->color : Color::white();
                float wings = engine.meshes().hasWings(renderer->mesh)
                                  ? wingAngle(poseAnimatorOf(object))
                                  : 0.0f;
                // Depth stays 0 here and is filled in below, once the view is known.
                draws.push_back({&renderer->mesh, world, color, wings, 0.0f});
            } else if (auto* light = dynamic_cast<Light*>(c); light != nullptr && !sunFound) {
                // From now on the condition above fails for further lights, so the first enabled
                // one in scene order is the sun.
                sunFound = true;
                // Light travels along the object's forward axis.
                frame.towardsSun =
                    normalized(world.transformVector(Vec3::forward()) * -1.0f, {0.0f, 1.0f, 0.0f});
                frame.sunColor = light->color;
                // Intensity scales the colour channels and leaves alpha alone; above 1 it can push
                // a channel past 1.
                frame.sunColor.r *= light->intensity;
                frame.sunColor.g *= light->intensity;
                frame.sunColor.b *= light->intensity;
            } else if (auto* effect = dynamic_cast<ParticleSystem*>(c)) {
                if (effect->isPlaying())
                    effects.emplace_back(effect, world.transformPoint({}));
            }
        }
    });

    // Sky, fog and sun are already set at this point, while the mesh and puff lists are still
    // empty.
    if (camera == nullptr)
        return frame;
    frame.hasCamera = true;
    Mat4 cameraWorld = camera->object().worldMatrix();
    frame.eye = cameraWorld.transformPoint({});
    // The camera looks along +z with x to the right; GL looks along -z.
    frame.view = Mat4::scaling({1.0f, 1.0f, -1.0f}) * cameraWorld.inverse();
    frame.projection = Mat4::perspective(camera->fieldOfView, aspect > 0.0f ? aspect : 1.0f,
                                         camera->nearClip, camera->farClip);
    // In view space things ahead have negative z, so a point 5 units in front has z = -5 and depth
    // 5.
    auto depthOf = [&](Vec3 world) { return -frame.view.transformPoint(world).z; };
    for (MeshDraw& draw : draws) {
        if (draw.color.a <= 0.0f)
            continue;  // fully faded out
        // Depth is taken at the model's origin, so a large mesh sorts by that one point. Below, an
        // alpha of 0.5 goes to the transparent list and 0.9995 still counts as opaque.
        draw.depth = depthOf(draw.model.transformPoint({}));
        (draw.color.a < 0.999f ? frame.transparent : frame.opaque).push_back(draw);
    }
    std::sort(frame.opaque.begin(), frame.opaque.end(),
              [](const MeshDraw& a, const MeshDraw& b) { return a.depth < b.depth; });
    // Blending needs what lies behind to be drawn already, hence the reverse of the opaque order.
    std::sort(frame.transparent.begin(), frame.transparent.end(),
              [](const MeshDraw& a, const MeshDraw& b) { return a.depth > b.depth; });
    // Puffs of all effects share one list before sorting, so that overlapping effects blend in the
    // right order too.
    for (const auto& [effect, origin] : effects) {
        for (const Puff& puff : puffsOf(*effect, origin))
            frame.puffs.push_back(puff);
    }
    std::sort(frame.puffs.begin(), frame.puffs.end(),
              [&](const Puff& a, const Puff& b) { return depthOf(a.centre) > depthOf(b.centre); });
    return frame;
}

}  // namespace platform
