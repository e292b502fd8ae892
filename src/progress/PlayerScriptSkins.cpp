// The skins of PlayerScript: the skin the bird wears, the skin pages and the one on show.
#include <algorithm>  // Required for: std::find

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Settings.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/PageView.hpp"
#include "platform/ui/Text.hpp"
#include "platform/world/MeshRenderer.hpp"
#include "progress/PlayerScript.hpp"
#include "progress/skins/SkinManagerScript.hpp"

namespace plumtrel {
namespace {

constexpr const char* kSkinKey = "Skin";

// Gives null when the child is missing or has no text; setLabel accepts that, so the two can be
// chained without a check between them.
platform::Text* labelOf(platform::Object& holder, std::size_t child) {
    return holder.childCount() > child ? holder.child(child).get<platform::Text>() : nullptr;
}

void setLabel(platform::Text* label, std::string text) {
    if (label != nullptr)
        label->text = std::move(text);
}

// The list holds skin indexes. Without a skin manager no skin counts as owned.
bool owned(int index) {
    const SkinManagerScript* skins = SkinManagerScript::instance;
    return skins != nullptr && std::find(skins->obtainedSkins.begin(), skins->obtainedSkins.end(),
                                         index) != skins->obtainedSkins.end();
}

}  // namespace

void PlayerScript::updateSkins() {
    // A missing "Skin" is skin 0; it is written by the first press of the buy button, so that
    // a start writes nothing the player did not do.
    equippedSkin = engine().settings().getInt(kSkinKey, 0);
    // With 5 skins, a stored 5 or -1 falls back to 0. Only the field is corrected; the setting
    // keeps its stored value.
    if (equippedSkin < 0 || equippedSkin >= static_cast<int>(allSkins.size())) {
        engine().log().write("the stored skin " + std::to_string(equippedSkin) +
                             " is not a skin of the game; skin 0 is worn");
        equippedSkin = 0;
    }
    if (skinRectParent != nullptr) {
        // The page view is looked up on the parent of the pages, so both the parent and its
        // component may be missing.
        if (platform::Object* view = skinRectParent->parent()) {
            if (auto* pages = view->get<platform::PageView>())
                pages->startPage = equippedSkin;
        }
        for (std::size_t i = 0; i < allSkins.size() && i < skinRectParent->childCount(); ++i) {
            platform::Object& page = skinRectParent->child(i);
            setLabel(labelOf(page, 0), allSkins[i].skinName);
            setLabel(labelOf(page, 1), std::to_string(allSkins[i].coinsToUnlock));
        }
    }
    wearSkin(equippedSkin);
    // equippedSkin must be settled by now, since it decides between "EQUIPPED" and "EQUIP" on the
    // buy button.
    if (!allSkins.empty())
        updateCurrentSkin(equippedSkin);
}

void PlayerScript::updateCurrentSkin(int index) {
    // A bad index leaves the skin on show, the button and the preview unchanged.
    if (index < 0 || index >= static_cast<int>(allSkins.size()))
        return;
    const oneSkin& skin = allSkins[static_cast<std::size_t>(index)];
    currentSkin = skin.birdSkin;
    selectedSkin = index;
    if (SkinManagerScript* skins = SkinManagerScript::instance) {
        if (platform::Object* button = skins->buyButton) {
            auto* press = button->get<platform::Button>();
            // An owned skin keeps the button pressable, even the one already equipped.
            bool pressable = true;
            if (owned(index)) {
                setLabel(labelOf(*button, 1), index == equippedSkin ? "EQUIPPED" : "EQUIP");
            } else {
                setLabel(labelOf(*button, 1), "BUY");
                // A price of 100 can be paid with exactly 100 coins but not with 99. The answer
                // holds for totalCoins at this moment: updateCoins does not refresh the button, so
                // this method has to run again after the purse changes.
                pressable = totalCoins >= skin.coinsToUnlock;
            }
            if (press != nullptr)
                press->interactable = pressable;
            skins->lookPressable(pressable);
        }
    }
    // The preview changes both material and model, whereas wearSkin changes only the material. It
    // is updated even when there is no skin manager or buy button.
    if (skinCube != nullptr) {
        if (auto* renderer = skinCube->get<platform::MeshRenderer>()) {
            renderer->material = skin.birdSkin;
            renderer->mesh = skin.birdMesh;
        }
    }
}

// Does not touch equippedSkin or the "Skin" setting, so a caller that equips another skin has to
// set those itself. An index outside allSkins changes nothing, which lets updateSkins call this
// even when no skins are configured.
void PlayerScript::wearSkin(int index) {
    if (index < 0 || index >= static_cast<int>(allSkins.size()))
        return;
    platform::Material* material = allSkins[static_cast<std::size_t>(index)].birdSkin;
    if (playerCube != nullptr) {
        if (auto* renderer = playerCube->get<platform::MeshRenderer>())
            renderer->material = material;
    }
}

}  // namespace plumtrel
