/*
 * Reads the choice anew at every update and rewrites label and plate from it, keeping the plate's
 * current alpha so that a running fade is not undone.
 */
#include "screens/side/AccessLabelScript.hpp"

#include "board/Palette.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace plumtrel {

void AccessLabelScript::update() {
    const bool on = platform::accessChoice(engine(), choice);
    if (auto* label = object().get<platform::Text>())
        label->text = caption + (on ? "\nON" : "\nOFF");
    if (plate != nullptr)
        plate->color = (on ? palette::go : palette::counter).withAlpha(plate->alpha());
}

}  // namespace plumtrel
