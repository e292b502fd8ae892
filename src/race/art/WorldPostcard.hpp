#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.hpp"
#include "race/LevelManagerScript.hpp"

namespace platform {
class Image;
class Object;
}  // namespace platform

namespace plumtrel {

// A world drawn flat in interface images, cheap enough for any screen: its sky fading from
// the haze of the horizon up to the sky's colour, the sun, clouds, far hills, the ground and a
// row of the world's own scenery along it.
struct WorldPostcard {
    LevelManagerScript::oneWorld world;  // the colours
    std::vector<std::string> scenery;    // the world's scenery meshes ("tree", "cactus", ...)

    // The world's postcard as it stands in the world table (the course's scenery, if built).
    static WorldPostcard of(int worldIndex);

    // Draws the postcard over `frame`, an interface rectangle of `size` canvas units, in new
    // children: over the children it has, under those added later. Every image is opaque and
    // catches no presses; they are returned in drawing order, for the fades of a screen.
    std::vector<platform::Image*> draw(platform::Object& frame, platform::Vec2 size) const;
};

}  // namespace plumtrel
