#pragma once
// How meshes built in code are checked for facing outwards.
#include "platform/render/Mesh.hpp"

namespace testing_support {

// Six times the volume enclosed by the triangles, positive when they face outwards.
inline float signedVolume(const platform::Mesh& mesh) {
    float volume = 0.0f;
    for (std::size_t i = 0; i + 2 < mesh.vertices.size(); i += 3) {
        volume += dot(mesh.vertices[i].position,
                      cross(mesh.vertices[i + 1].position, mesh.vertices[i + 2].position));
    }
    return volume;
}

}  // namespace testing_support
