#pragma once
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Math.hpp"

namespace platform {

// A material shared by the objects that draw with it: a main colour and named colour
// properties ("_SkyTint", "_GroundColor" of the sky).
class Material {
  public:
    Color color = Color::white();  // main colour, with alpha

    Color colorProperty(std::string_view property) const;
    void setColorProperty(std::string_view property, Color value);

  private:
    std::map<std::string, Color, std::less<>> properties_;  // named colours
};

}  // namespace platform
