#pragma once
#include "platform/core/Component.hpp"

namespace platform {
class Camera;
class Material;
class Object;
}  // namespace platform

namespace plumtrel {

// The skins screen's live preview: the skin on show turning on its stand, drawn in the world
// in front of the camera it hangs from. It keeps its size and place on the screen while the
// camera zooms in behind the screen, by shrinking and moving with the camera's view.
class SkinPreviewScript : public platform::Behaviour<SkinPreviewScript> {
  public:
    platform::Camera* camera = nullptr;      // the camera the preview hangs in front of
    platform::Object* turntable = nullptr;   // turns about its up axis: the stand and the bird
    float referenceFieldOfView = 60.0f;      // the view at which it has its own size
    float distance = 3.0f;                   // in front of the camera
    float lift = 0.5f;                       // above the middle of the view, at the reference
    float degreesPerSecond = 45.0f;          // the turn
    platform::Material* backdrop = nullptr;  // the sky card behind it: the world's sky colour

    void onEnable() override;  // in place, before the world's sky, from the first frame it shows
    void update() override;

  private:
    void followCamera();
};

}  // namespace plumtrel
