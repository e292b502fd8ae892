#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/core/Matrix.hpp"
#include "platform/render/Puffs.hpp"

namespace platform {

class Camera;
class Engine;

// One mesh to draw this frame.
struct MeshDraw {
    const std::string* mesh;  // name in the engine's MeshLibrary (owned by its MeshRenderer)
    Mat4 model;               // model space -> world
    Color color;              // material colour with alpha
    float wingDegrees;        // wing pose of meshes with wings, 0 for the others
    float depth;              // distance in front of the camera, for sorting
};

// Everything the course pass draws in one frame, read from the scene.
struct WorldFrame {
    bool hasCamera = false;  // without a camera only the sky is drawn
    Mat4 view;               // world -> camera (x right, y up, looking down -z)
    Mat4 projection;         // perspective of the camera's field of view
    Vec3 eye;                // camera position in the world
    Color skyTop;            // the sky's "_SkyTint"
    Color skyHorizon;        // the sky's "_GroundColor"
    Color fogColor;          // linear fog between fogStart and fogEnd
    float fogStart = 0.0f;
    float fogEnd = 1.0f;
    Vec3 towardsSun{0.0f, 1.0f, 0.0f};  // unit vector pointing at the light
    Color sunColor = Color::white();    // light colour times intensity
    std::vector<MeshDraw> opaque;       // front to back
    std::vector<MeshDraw> transparent;  // back to front
    std::vector<Puff> puffs;            // particle puffs, back to front
};

// The camera the course is drawn from: the first active one marked main, else the first
// active one, else none.
Camera* mainCamera(Engine& engine);
// Reads the scene for a frame of the given width / height.
WorldFrame collectWorld(Engine& engine, float aspect);

}  // namespace platform
