#pragma once
#include <string>

#include "platform/core/AccessChoices.hpp"
#include "platform/core/Component.hpp"

namespace platform {
class Image;
}

namespace plumtrel {

// Keeps an accessibility switch on its setting: the label reads the caption over "ON" or
// "OFF", and the plate (the switch's own image, faded with the screen) turns green when on.
class AccessLabelScript : public platform::Behaviour<AccessLabelScript> {
  public:
    platform::AccessChoice choice = platform::AccessChoice::ColourMarks;  // configured
    std::string caption;                                                  // configured
    platform::Image* plate = nullptr;                                     // configured

    void update() override;
};

}  // namespace plumtrel
