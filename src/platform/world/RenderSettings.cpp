/*
 * Looks up shared materials by name and creates the missing ones.
 */
#include "platform/world/RenderSettings.hpp"

namespace platform {

Material& RenderSettings::material(std::string_view name) {
    auto it = materials_.find(name);
    if (it != materials_.end())
        return *it->second;
    auto made = std::make_unique<Material>();
    // Taken before the move below leaves `made` null.
    Material& ref = *made;
    materials_.emplace(std::string(name), std::move(made));
    return ref;
}

}  // namespace platform
