/*
 * Keeps a list of named mesh recipes, seeded with three plain solids, and runs one through a fresh
 * builder for each build request. Adding, building and wing queries compare names one by one along
 * the same list, so names stay unique.
 */
#include "platform/render/MeshLibrary.hpp"

#include <utility>  // Required for: std::move

#include "platform/render/MeshBuilder.hpp"

namespace platform {
namespace {

void floorPlane(MeshBuilder& b) {
    b.useMaterial();
    // Corners run counter-clockwise seen from +y, so the face looks up.
    b.quad({-0.5f, 0.0f, -0.5f}, {-0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, -0.5f});
}

void cube(MeshBuilder& b) {
    b.useMaterial();
    b.box({}, Vec3::one());
}

void sphere(MeshBuilder& b) {
    b.useMaterial();
    b.sphere({}, {0.5f, 0.5f, 0.5f}, 2);
}

void roundedCube(MeshBuilder& b) {
    b.useMaterial();
    b.roundedCube({}, 1.0f, 0.3f, 4);
}

}  // namespace

MeshLibrary::MeshLibrary() {
    add("floor", floorPlane);
    add("cube", cube);
    add("sphere", sphere);
}

// A replaced entry keeps its place in the list, so the order of names() does not change.
void MeshLibrary::add(std::string name, MeshRecipe recipe, MeshPose pose) {
    for (Entry& entry : entries_) {
        if (entry.name == name) {
            entry = {std::move(name), recipe, pose};
            return;
        }
    }
    entries_.push_back({std::move(name), recipe, pose});
}

const MeshLibrary::Entry* MeshLibrary::find(std::string_view name) const {
    for (const Entry& entry : entries_) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

// Nothing is cached: the recipe runs again on every call.
Mesh MeshLibrary::build(std::string_view name) const {
    MeshBuilder builder;
    const Entry* entry = find(name);
    (entry != nullptr ? entry->recipe : roundedCube)(builder);
    return builder.take();
}

bool MeshLibrary::hasWings(std::string_view name) const {
    const Entry* entry = find(name);
    return entry != nullptr && entry->pose == MeshPose::wings;
}

// The views point into the entries' strings, so a later add() can leave them dangling.
std::vector<std::string_view> MeshLibrary::names() const {
    std::vector<std::string_view> all;
    for (const Entry& entry : entries_)
        all.push_back(entry.name);
    return all;
}

}  // namespace platform
