#include "screens/side/AccessLabelScript.hpp"

#include "platform/core/Object.hpp"
#include "platform/ui/Text.hpp"

namespace plumtrel {

void AccessLabelScript::update() {
    if (auto* label = object().get<platform::Text>())
        label->text = caption + (platform::accessChoice(engine(), choice) ? "\nON" : "\nOFF");
}

}  // namespace plumtrel
