#pragma once

namespace platform {
class MeshLibrary;
}

namespace plumtrel {

// The game's models, built in code and added to the engine's meshes at start.
//
// The birds: the classic "bird" and one look of its own for every other skin ("birdRobin",
// "birdJay", ...). All share the bird's frame: they face +z, the body sits around the origin
// and the wings, hinged at ±kWingHinge, flap with the bird's animator.
void addBirdModels(platform::MeshLibrary& meshes);
// The course's scenery: pieces that stand on y = 0 and are about three units tall ("tree",
// "rock", ...), the goal's arch, the signs, the start line, and "skinStand", the skins
// screen's turntable.
void addSceneryModels(platform::MeshLibrary& meshes);

inline void addModels(platform::MeshLibrary& meshes) {
    addBirdModels(meshes);
    addSceneryModels(meshes);
}

}  // namespace plumtrel
