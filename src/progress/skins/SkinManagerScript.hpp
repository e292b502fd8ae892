#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"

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

    // Reads the file into obtainedSkins (creating it from the template on the first run) and
    // sets the buy button for the skin on show. Pieces that are not skins of PlayerScript's
    // table are skipped and logged; the template's skins are always owned. Made after the
    // progress component, whose skins table it reads.
    void processBoughtSkins();
    // Buys or equips the skin on show. A purchase is written to the file first and the coins
    // are taken only once that write has succeeded.
    void buySkin();
    // Adds an index to the file; true when the file lists it afterwards. The file is rewritten
    // only to add a skin, keeping every line it had.
    bool saveSkins(int skinBought);

    void created() override;
    void update() override;
    void onDestroy() override;

  private:
    std::string fileName() const { return savedSkins + ".txt"; }
    // The file's text; the template when there is none (written then) or it cannot be read
    // (set aside then). Nothing when a damaged file could not be set aside.
    std::optional<std::string> fileText();
    void equip(int index);

    bool fileWritable_ = true;  // false once a damaged file could not be moved aside
};

}  // namespace plumtrel
