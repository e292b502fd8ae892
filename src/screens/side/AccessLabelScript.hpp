#pragma once
#include <string>

#include "platform/core/AccessChoices.hpp"
#include "platform/core/Component.hpp"

namespace plumtrel {

// Keeps an accessibility switch's label on its setting: the caption over "ON" or "OFF".
class AccessLabelScript : public platform::Behaviour<AccessLabelScript> {
  public:
    platform::AccessChoice choice = platform::AccessChoice::ColourMarks;  // configured
    std::string caption;                                                  // configured

    void update() override;
};

}  // namespace plumtrel
