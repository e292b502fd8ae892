#pragma once
#include "platform/core/Component.hpp"

namespace plumtrel {

// Keeps the safe dictionary button's label on what the setting is: "SAFE DICTIONARY ON" or
// "SAFE DICTIONARY OFF".
class DictionaryLabelScript : public platform::Behaviour<DictionaryLabelScript> {
  public:
    void update() override;
};

}  // namespace plumtrel
