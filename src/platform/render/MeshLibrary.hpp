#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Mesh.hpp"

namespace platform {

class MeshBuilder;

// Builds one mesh into the builder.
using MeshRecipe = void (*)(MeshBuilder&);

// How a mesh is posed when it is drawn: rigid, or with wings that its animator flaps about
// kWingHinge (see BirdPose).
enum class MeshPose { rigid, wings };

// The low-poly meshes that MeshRenderers name, built in code. The library knows the plain
// solids: "floor" is a flat 1 x 1 plane that the scene scales, "cube" and "sphere" are one unit
// across around the origin; the game adds its own models at start. Any other name gets a
// rounded cube of one unit.
class MeshLibrary {
  public:
    MeshLibrary();

    // Adds the mesh `name`, or replaces the one of that name.
    void add(std::string name, MeshRecipe recipe, MeshPose pose = MeshPose::rigid);
    Mesh build(std::string_view name) const;
    // Whether the mesh `name` has wings to pose.
    bool hasWings(std::string_view name) const;
    // The names that have a mesh of their own, in the order they were added.
    std::vector<std::string_view> names() const;

  private:
    struct Entry {
        std::string name;
        MeshRecipe recipe;
        MeshPose pose;
    };
    const Entry* find(std::string_view name) const;

    std::vector<Entry> entries_;  // the plain solids first, then the game's models
};

}  // namespace platform
