#pragma once
#include <string_view>
#include <vector>

namespace platform {

class MeshBuilder;

// The bird and its skins' models, built in code: the classic "bird" and one look of its own
// for every other skin ("birdRobin", "birdJay", ...). All share the bird's frame: they face +z,
// the body sits around the origin and the wings, hinged at ±kWingHinge, flap like the bird's.
struct BirdRecipe {
    std::string_view name;
    void (*build)(MeshBuilder&);
};
const std::vector<BirdRecipe>& birdRecipes();

}  // namespace platform
