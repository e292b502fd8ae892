#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace platform {
class Object;
}

namespace plumtrel {

// The skins the player owns, kept in the owned-skins file of the data folder
// ("<savedSkins>.txt", one skin index a line), and the buy button of the skins screen that
// buys or equips the skin on show.
class SkinManagerScript : public platform::Behaviour<SkinManagerScript> {
  public:
    static SkinManagerScript* instance;  // the component of the scene

    std::string templateText = "0";         // configured: the skins owned from the start
    std::string savedSkins = "savedSkins";  // configured: base name of the owned-skins file
    std::vector<int> obtainedSkins;         // the owned skin indexes, in file order
    platform::Object* buyButton = nullptr;  // the buy button; its second child is its label
    // The buy button's plate and the gloss along its top (its first child): green while a
    // press does something, grey while the skin on show costs more than the purse holds.
    platform::Color pressableColor = platform::Color::rgb8(0x2ECC71);
    platform::Color pressableGloss = platform::Color::rgb8(0x6FE39B);
    platform::Color unaffordableColor = platform::Color::rgb8(0x8A93A6);
    platform::Color unaffordableGloss = platform::Color::rgb8(0xA3AAB9);
    platform::Color unaffordableLabel = platform::Color::rgb8(0xD9DDE5);

    // Reads the file into obtainedSkins (creating it from the template on the first run) and
    // sets the buy button for the skin on show. Pieces that are not skins of PlayerScript's
    // table are skipped and logged; the template's skins are always owned. Made after the
    // progress component, whose skins table it reads.
    void processBoughtSkins();
    // Buys or equips the skin on show. A purchase is written to the file first and the coins
    // are taken only once that write has succeeded; a saved purchase plays the win jingle and
    // publishes SkinBought.
    void buySkin();
    // Adds an index to the file; true when the file lists it afterwards. The file is rewritten
    // only to add a skin, keeping every line it had.
    bool saveSkins(int skinBought);
    // Gives the buy button the look of a button a press works on, or of one it does not;
    // the alphas are left to the screen's fades.
    void lookPressable(bool pressable);

    void created() override;
    void update() override;
    void onDestroy() override;

  private:
    std::string fileName() const { return savedSkins + ".txt"; }
    // The file's text; the template when there is none (written then) or it cannot be read
    // (set aside then). Nothing when a damaged file could not be set aside.
    std::optional<std::string> fileText();
    void equip(int index);
    void celebrate(int index);  // the win jingle, and SkinBought for the screens

    bool fileWritable_ = true;  // false once a damaged file could not be moved aside
};

}  // namespace plumtrel
