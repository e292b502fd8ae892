/*
 * Rewrites the label from the shared setting at every update, so a command that changes the
 * setting need not tell it.
 */
#include "screens/side/DictionaryLabelScript.hpp"

#include "board/dictionary/wordCheck.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/Text.hpp"

namespace plumtrel {

void DictionaryLabelScript::update() {
    if (auto* label = object().get<platform::Text>())
        label->text = wordCheck::hideWords ? "SAFE DICTIONARY ON" : "SAFE DICTIONARY OFF";
}

}  // namespace plumtrel
