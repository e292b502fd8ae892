/*
 * Keeps the list of owned skins in step with a text file, and buys or equips the skin on show.
 * fileText reads the file and deals with a missing or damaged one; processBoughtSkins turns its
 * text into obtainedSkins, and saveSkins extends the text, writes it and has it parsed again.
 * buySkin puts saveSkins, the coins and the "Skin" setting into one data-folder change. The skins
 * table, the coins and the worn skin belong to PlayerScript, so without its instance no index
 * counts as a skin.
 */
#include "progress/skins/SkinManagerScript.hpp"

#include <algorithm>  // Required for: std::find

#include "platform/core/Engine.hpp"
#include "platform/core/EventHub.hpp"
#include "platform/core/Input.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/io/DataFolder.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Settings.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "progress/PlayerScript.hpp"
#include "progress/ProgressEvents.hpp"
#include "progress/skins/OwnedSkinsText.hpp"
#include "race/sound/AudioManagerScript.hpp"

namespace plumtrel {

SkinManagerScript* SkinManagerScript::instance = nullptr;

namespace {

int skinCount() {
    const PlayerScript* player = PlayerScript::instance;
    return player != nullptr ? static_cast<int>(player->allSkins.size()) : 0;
}

bool listed(const std::vector<int>& indexes, int index) {
    return std::find(indexes.begin(), indexes.end(), index) != indexes.end();
}

}  // namespace

std::optional<std::string> SkinManagerScript::fileText() {
    platform::DataFolder& folder = engine().data();
    const std::string name = fileName();
    if (!folder.exists(name)) {
        if (fileWritable_ && !folder.write(name, templateText))
            engine().log().write("cannot write the owned-skins file " + name);
        return templateText;
    }
    std::string why;
    if (auto text = folder.read(name, &why))
        return text;
    if (auto moved = folder.setAside(name)) {
        engine().log().write("the owned-skins file " + name + " " + why + "; set aside as " +
                             moved->filename().string());
        // The damaged file has given up its name, so the next call finds no file and writes the
        // template there, provided fileWritable_ still holds.
        return templateText;
    }
    engine().log().write("the owned-skins file " + name + " " + why +
                         " and cannot be set aside; it is left as it is");
    // Nothing here sets this back to true. From now on saveSkins refuses, so the unreadable file
    // is not overwritten and a purchase stops before coins are taken.
    fileWritable_ = false;
    return std::nullopt;
}

void SkinManagerScript::processBoughtSkins() {
    const std::string text = fileText().value_or(templateText);
    const int count = skinCount();
    OwnedSkinsText::Read read = OwnedSkinsText::parse(text, count);
    for (const std::string& skipped : read.skipped)
        engine().log().write("the owned-skins file " + fileName() + ": " + skipped);
    if (read.skippedCount > read.skipped.size()) {
        engine().log().write("the owned-skins file " + fileName() + ": ... and " +
                             std::to_string(read.skippedCount - read.skipped.size()) +
                             " more lines skipped");
    }
    // Template skins the file does not list go to the end, in memory only: a file listing 3 and 5
    // with the template "0" gives {3, 5, 0}.
    for (int index : OwnedSkinsText::parse(templateText, count).indexes) {
        if (!listed(read.indexes, index))
            read.indexes.push_back(index);
    }
    obtainedSkins = std::move(read.indexes);
    // The buy button follows what is owned.
    if (PlayerScript* player = PlayerScript::instance)
        player->updateCurrentSkin(player->selectedSkin);
}

// Success is judged by parsing the text again, not by the write alone: an index outside the skins
// table is written but skipped by the parser, so the result is false.
bool SkinManagerScript::saveSkins(int skinBought) {
    std::optional<std::string> text = fileText();
    if (!text || !fileWritable_)
        return false;
    const std::string extended = OwnedSkinsText::withIndex(*text, skinBought);
    bool written = true;
    // An unchanged text still needs a write when there is no file, as after fileText has set a
    // damaged one aside.
    if (extended != *text || !engine().data().exists(fileName())) {
        written = engine().data().write(fileName(), extended);
        if (!written)
            engine().log().write("cannot write the owned-skins file " + fileName());
    }
    processBoughtSkins();
    return written && listed(obtainedSkins, skinBought);
}

void SkinManagerScript::buySkin() {
    PlayerScript* player = PlayerScript::instance;
    if (player == nullptr)
        return;
    const int index = player->selectedSkin;
    if (index < 0 || index >= skinCount())
        return;
    platform::Settings& settings = engine().settings();
    if (listed(obtainedSkins, index)) {
        equip(index);
    } else {
        const int price = player->allSkins[static_cast<std::size_t>(index)].coinsToUnlock;
        // The skin, its price taken from the coins and the skin worn reach the disk together.
        platform::DataFolder::Change save(engine().data());
        // The price is compared first, so a skin the purse cannot pay for leaves the file
        // untouched: 50 coins against a price of 60 never reach saveSkins.
        if (player->totalCoins >= price && saveSkins(index)) {
            player->updateCoins(-price);
            settings.setInt("Skin", index);
            if (save.commit()) {
                equip(index);
                celebrate(index);
            } else {
                // Nothing reached the disk: the purchase is undone and costs nothing.
                player->updateCoins(price);
                // saveSkins has already put the index into obtainedSkins, so the list is built
                // again from the file to drop it.
                processBoughtSkins();
            }
        }
    }
    // Runs on every path past the index check. After a failed commit it replaces the index stored
    // above with the skin still worn.
    settings.setInt("Skin", player->equippedSkin);
}

void SkinManagerScript::lookPressable(bool pressable) {
    if (buyButton == nullptr)
        return;
    const auto tint = [](platform::Graphic* graphic, platform::Color color) {
        if (graphic != nullptr)
            graphic->color = color.withAlpha(graphic->color.a);
    };
    tint(buyButton->get<platform::Image>(), pressable ? pressableColor : unaffordableColor);
    // A button with fewer than two children gets only its plate tinted.
    if (buyButton->childCount() > 1) {
        tint(buyButton->child(0).get<platform::Image>(),
             pressable ? pressableGloss : unaffordableGloss);
        tint(buyButton->child(1).get<platform::Text>(),
             pressable ? platform::Color::white() : unaffordableLabel);
    }
}

// buySkin calls this after the commit and equip, so a SkinBought listener finds the skin already
// owned and worn.
void SkinManagerScript::celebrate(int index) {
    if (AudioManagerScript* audio = AudioManagerScript::instance)
        audio->playWin();
    engine().events().publish(SkinBought{index});
}

// The caller must have checked PlayerScript::instance, as buySkin does, because it is dereferenced
// at once.
void SkinManagerScript::equip(int index) {
    PlayerScript& player = *PlayerScript::instance;
    if (buyButton != nullptr && buyButton->childCount() > 1) {
        if (auto* label = buyButton->child(1).get<platform::Text>())
            label->text = "EQUIPPED";
    }
    player.equippedSkin = index;
    player.wearSkin(index);
}

void SkinManagerScript::created() {
    platform::claimInstance(instance, *this);
    if (instance != this)
        return;
    processBoughtSkins();
}

void SkinManagerScript::update() {
    if (engine().input().developmentKeyPressed(platform::Key::M))
        saveSkins(1);
}

void SkinManagerScript::onDestroy() {
    platform::releaseInstance(instance, *this);
}

}  // namespace plumtrel
