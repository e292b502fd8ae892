/*
 * Reads and writes colours by name in one map; an unset name reads as white and adds no entry.
 */
#include "platform/world/Material.hpp"

namespace platform {

Color Material::colorProperty(std::string_view property) const {
    auto it = properties_.find(property);
    return it != properties_.end() ? it->second : Color::white();
}

void Material::setColorProperty(std::string_view property, Color value) {
    auto it = properties_.find(property);
    if (it != properties_.end()) {
        it->second = value;
    } else {
        // Only a new name needs an owned string key.
        properties_.emplace(std::string(property), value);
    }
}

}  // namespace platform
