/*
 * Looks up the object's image and text at each update and copies the alpha across, changing
 * nothing when either is missing.
 */
#include "board/LabelPlate.hpp"

#include "platform/core/Object.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace plumtrel {

void LabelPlate::update() {
    auto* plate = object().get<platform::Image>();
    const auto* label = object().get<platform::Text>();
    if (plate == nullptr || label == nullptr)
        return;
    plate->setAlpha(label->text.empty() ? 0.0f : label->alpha());
}

}  // namespace plumtrel
