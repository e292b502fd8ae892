/*
 * Keeps the preview placed and scaled to the camera's field of view on every update, so a zoom
 * leaves its apparent size alone. Enabling does the same placement at once and copies the sky's
 * tint to the backdrop; updates also turn the stand.
 */
#include "screens/side/SkinPreviewScript.hpp"

#include <cmath>  // Required for: std::tan, std::fmod

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/world/Camera.hpp"
#include "platform/world/Material.hpp"
#include "platform/world/RenderSettings.hpp"

namespace plumtrel {

namespace {
constexpr float kDegreesToRadians = 3.14159265f / 180.0f;
}

void SkinPreviewScript::onEnable() {
    followCamera();
    const platform::Material* sky = engine().renderSettings().skybox;
    if (backdrop != nullptr && sky != nullptr)
        backdrop->color = sky->colorProperty("_SkyTint");
}

void SkinPreviewScript::update() {
    followCamera();
    if (turntable != nullptr) {
        float& turn = turntable->transform.localRotation.y;
        // Wrapped at a full turn, so the angle stays small and keeps its float precision.
        turn = std::fmod(turn + degreesPerSecond * static_cast<float>(engine().time().deltaTime()),
                         360.0f);
    }
}

void SkinPreviewScript::followCamera() {
    if (camera != nullptr) {
        // What a view of this field shows at the preview's distance, against the reference.
        const float shrink = std::tan(camera->fieldOfView * 0.5f * kDegreesToRadians) /
                             std::tan(referenceFieldOfView * 0.5f * kDegreesToRadians);
        // Only lift and scale shrink, the distance stays: from 60 to 1 degree the factor is about
        // 0.015.
        object().transform.localPosition = {0.0f, lift * shrink, distance};
        object().transform.localScale = platform::Vec3::one() * shrink;
    }
}

}  // namespace plumtrel
