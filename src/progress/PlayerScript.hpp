#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Listenings.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Sequence.hpp"
#include "progress/levels/JsonHelper.hpp"
#include "race/LevelChoice.hpp"

namespace platform {
class Image;
class Light;
class Material;
class Object;
class PageView;
class Text;
}  // namespace platform

namespace plumtrel {

// The player's progress and the menu's selection: the stars earned on every level, kept in
// the stars file of the data folder, the highest level reached and the total of stars rebuilt
// from it, the coin purse in the "Coins" setting, and the selection that the board and the
// course read, which the menu's level list and world pages show and change, and the bird
// skins: the one the bird wears and the one the skins screen shows.
class PlayerScript : public platform::Behaviour<PlayerScript> {
  public:
    using oneLevel = plumtrel::oneLevel;

    // One bird skin; a skin is known by its index in allSkins.
    struct oneSkin {
        std::string skinName;                    // the name on the skin's page
        int coinsToUnlock = 0;                   // the price in coins
        platform::Material* birdSkin = nullptr;  // what the bird wears with it
        std::string birdMesh;                    // the model the skin preview shows
    };

    // A world as the menu shows it.
    struct oneWorld {
        int worldID = 1;                                   // shown as "WORLD " and the number
        int starsToUnlock = 0;                             // configured; levels open one by one
        platform::Color light = platform::Color::white();  // the menu light in this world
        platform::Color bokeh = platform::Color::white();  // the menu backdrop in this world
        std::string worldName;                             // its name on the page; may be empty
    };

    static PlayerScript* instance;  // the progress component of the scene

    std::string jsonTemplate = "{ \"Items\": [] }";  // written when there is no stars file
    std::string playerLevelData = "levelData";       // base name of the stars file
    std::vector<oneLevel> saveLevelData;       // the records as last read, plus the one merged in
    int highestLevel = 0;                      // highest level of 1 to 80 on record (0: new player)
    int totalStars = 0;                        // best stars of each level of 1 to 80, summed
    platform::Text* playerStars = nullptr;     // optional: shows totalStars
    int totalCoins = 0;                        // the player's coins, as last written
    std::vector<platform::Text*> playerCoins;  // every coin display
    oneLevel currentLevel;                     // the record being stored; levelID 0: none
    int selectedLevel = 1;                     // the menu's selection, global and 1-based
    int selectedWorld = 1;                     // selected world, 1-based
    platform::Object* letterCircle = nullptr;  // parent of the board's letter-tile slots

    // Skins.
    int selectedSkin = 0;                        // the skin on show in the skins screen
    int equippedSkin = 0;                        // the skin the bird wears ("Skin")
    platform::Object* skinCube = nullptr;        // the skin preview: a mesh renderer
    platform::Object* playerCube = nullptr;      // the player's bird model: a mesh renderer
    std::vector<oneSkin> allSkins;               // configured: every skin, the free one first
    platform::Object* skinRectParent = nullptr;  // the skin pages; its parent has the page view
    platform::Material* currentSkin = nullptr;   // the material of the skin on show
    // The menu.
    int temp_selectedLevel = 0;                // the selection the change event last told
    std::vector<oneWorld> allWorlds;           // world w uses record w - 1
    platform::Image* startButton = nullptr;    // the menu's START (its labels are children)
    platform::Color active;                    // START's colour for a playable level
    platform::Color inactive;                  // and for one out of reach
    platform::Object* worldParent = nullptr;   // the world pages; page i's card holds its label
    platform::PageView* rectParent = nullptr;  // the world pages' view
    platform::PageView* worldRectParent = nullptr;  // a second view that follows the world
    platform::Light* world = nullptr;               // the menu light
    platform::Image* bokeh = nullptr;               // the menu backdrop
    std::function<void(int)> OnVariableChange;      // raised with the new selectedLevel

    // Stars.
    void storeLevel();  // merges currentLevel into the file; a stored count is never lowered
    void loadData();    // reads the file into saveLevelData
    void saveData();    // writes saveLevelData to the file (one atomic write)
    std::string jsonText() const;               // the text saveData writes
    int numberOfStars(int levelToCheck) const;  // stars stored for that level, 0 to 3
    // The level may be played: at most one above the highest completed.
    bool levelOpen(int level) const { return level >= 1 && level <= highestLevel + 1; }
    int updateTotalStars() const;  // the best record of each level of 1 to 80, each 0 to 3
    // Stores a finished level and moves the selection on to the next level (at most the last).
    void levelComplete(int id, int stars);
    // The best score of a won run of that level (the setting "LevelBest" and its number).
    int levelBestScore(int level) const;
    // Keeps `score` as the level's best when it beats it; true when it did.
    bool raiseLevelBest(int level, int score);

    // Deletes all progress: every setting, and the stars file emptied; owned skins stay.
    void resetData();

    // Coins: adds to "Coins", keeping the purse from 0 to kMostCoins, and refreshes the coin
    // displays.
    void updateCoins(int coinNumber);

    // Skins. updateSkins loads the equipped skin (a stored "Skin" outside allSkins falls back
    // to skin 0), fills the skin pages and shows the equipped skin's page, so the page on
    // show is the skin the buy button acts on from the first frame. updateCurrentSkin shows
    // skin `index` and sets the buy button: "EQUIPPED", "EQUIP", or "BUY" taking presses only
    // when affordable.
    void updateSkins();
    void updateCurrentSkin(int index);
    // The player's bird wears skin `index`'s material; it keeps its own model.
    void wearSkin(int index);

    // Selection.
    void changeWorld();    // moves the world pages to selectedWorld and recolours the menu
    void updateLetters();  // shows the tile slots the selected world uses; sets the tile scale
    void updateWorlds();   // writes "WORLD n" and the world's name on the world pages
    void updateCurrentWorld(int index);  // the player turned to world `index`: its first level
    void changeLights();                 // the menu light, backdrop and sky in the world's colours
    void VariableChangeHandler(int newVal);  // follows a new selection
    void changeStart();                      // shows START again once the list is at rest
    void startButtonInactive() {}            // a drag of the list began; update() hides START

    // What the course takes at a run's start: the selection, once the player has progress.
    std::optional<LevelChoice> levelChoice() const;

    static constexpr double kStartDelay = 0.35;  // seconds from the rest to START showing

    void created() override;
    void update() override;
    void onDestroy() override;

  private:
    std::string fileName() const { return playerLevelData + ".json"; }
    // The hand size of the selected world in the course's world table; none without a course
    // or for a selection outside its table.
    std::optional<int> selectedHandSize() const;
    // Moves an unreadable or unparsable stars file aside and reports it; false when it could
    // not be moved, in which case the file is left alone and never written over.
    bool setAsideDamagedFile(const std::string& why);
    void raiseHighestLevel(int levelID);
    void showTotalStars();

    void subscribeToSelection();  // the change event, the world labels and the level list
    void showStart(bool shown, float seconds);  // START and its labels faded in or out
    void fadeStartLabels(float alpha, float seconds);
    bool startCatchesTouches() const;
    platform::Sequence changeStartLater();

    bool fileWritable_ = true;               // false once a damaged file could not be moved aside
    platform::SequenceHandle pendingStart_;  // the one changeStart waiting to run
    bool startShown_ = false;                // START is faded in (active or inactive)
    platform::Listenings
        heard;  // the board's question about the hand size, the course moving on into a new world
};

}  // namespace plumtrel
