// The tutorial scene: the first race of a new player, the hand-over to the game scene and
// the way back after the progress is deleted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameScene.hpp"
#include "board/LetterBox.hpp"
#include "board/Master.hpp"
#include "board/ShuffleButtonScript.hpp"
#include "board/wordCheck.hpp"
#include "commands/GUI_Btns.hpp"
#include "commands/TutorialManagerScript.hpp"
#include "commands/TutorialPlayer.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/io/Settings.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "race/LevelManagerScript.hpp"
#include "screens/BackButtonManagerScript.hpp"
#include "support/Harness.hpp"

namespace {

using plumtrel::Master;
using plumtrel::TutorialManagerScript;

struct Tutorial : ::testing::Test, plumtrel::TutorialPlayer {
    Tutorial() : TutorialPlayer(4) {}
    explicit Tutorial(std::uint64_t seed) : TutorialPlayer(seed) {}

    void open(bool played) {
        if (played)
            harness.engine().settings().setInt("tutorialPlayed", 1);
        plumtrel::addSounds(harness.engine());
        plumtrel::addGameScenes(harness.engine(), 0);
        harness.engine().scenes().loadNow("tutorialScene");
    }
    std::string scene() { return harness.engine().scenes().active()->name(); }
    TutorialManagerScript& tutorial() { return *TutorialManagerScript::instance; }
    std::string text() { return tutorial().tutorialText->text; }

    std::size_t rootsNamed(std::string_view name) {
        std::size_t n = 0;
        for (platform::Object* root : harness.engine().roots())
            n += root->name() == name;
        return n;
    }
};

TEST_F(Tutorial, ANewPlayerIsTaughtThreeLettersAndTheFingerShowsTheFirstWord) {
    open(false);
    harness.frames(1);
    EXPECT_EQ(scene(), "tutorialScene");
    EXPECT_EQ(harness.engine().settings().getInt("tutorialPlayed", -1), 0);
    EXPECT_TRUE(Master::master->tutorialOn);
    harness.seconds(4.0);
    EXPECT_EQ(tutorial().currentText, 1);
    // The finger visits the three tiles of the laid-out first word, which is a word.
    std::string shown;
    for (platform::Object* tile : tutorial().letters)
        shown += letterOf(tile);
    EXPECT_TRUE(wordCheck::isWord(shown)) << shown;

    struct Case {
        int letters;
        bool valid;
        const char* hint;
    };
    for (Case c :
         {Case{2, true, "use at least 3 letters"}, Case{3, false, "not a word, try again"}}) {
        auto tiles = threeTiles(c.valid);
        tiles.resize(static_cast<std::size_t>(c.letters));
        spell(tiles);
        harness.seconds(1.2);
        EXPECT_EQ(text(), c.hint);
        EXPECT_EQ(tutorial().tutValue, 0) << "a wrong attempt does not move the bird";
        EXPECT_TRUE(tutorial().fingering);
    }
}

TEST_F(Tutorial, FiveWordsRaceToTheGoalAndTheFirstLevelStartsByItself) {
    open(false);
    harness.seconds(4.0);
    spellWhenOpen(true);
    EXPECT_FALSE(tutorial().fingering) << "the first word ends the finger for good";
    harness.frames(2);
    ASSERT_TRUE(tutorial().blocking());
    // While the word's steps run, a shuffle, a typed word or a spelt one changes nothing.
    const int before = tutorial().currentText;
    const std::vector<platform::Object*> hand = handTiles(false);
    ASSERT_GE(hand.size(), 3u);
    Master::master->newLettersButton();
    harness.type(letterOf(hand[0]) + letterOf(hand[1]) + letterOf(hand[2]));
    spell({hand[0], hand[1], hand[2]});
    harness.seconds(0.5);
    EXPECT_EQ(tutorial().tutValue, 1);
    EXPECT_EQ(tutorial().currentText, before);
    for (int word = 2; word <= 5; ++word) {
        spellWhenOpen(true);
        harness.frames(2);
        EXPECT_EQ(tutorial().tutValue, word);
        if (word == 2) {
            harness.seconds(4.0);
            EXPECT_EQ(tutorial().currentText, 5) << "the race display comes with the second word";
            EXPECT_GT(tutorial().arrows.front()->alpha(), 0.9f);
        }
    }
    harness.seconds(8.0);
    EXPECT_EQ(scene(), "gameScene1");
    EXPECT_EQ(harness.engine().settings().getInt("tutorialPlayed"), 1);
    EXPECT_EQ(TutorialManagerScript::instance, nullptr);
    ASSERT_NE(plumtrel::LevelManagerScript::instance, nullptr);
    EXPECT_EQ(plumtrel::LevelManagerScript::instance->levelID, 1);
    harness.seconds(3.0);
    EXPECT_TRUE(Master::master->levelStarted) << "level 1 starts without a press";
}

TEST_F(Tutorial, AReturningPlayerLandsOnTheMenuWithEachSurvivingManagerOnce) {
    open(true);
    harness.seconds(0.5);
    EXPECT_EQ(scene(), "tutorialScene");
    ASSERT_NE(TutorialManagerScript::instance, nullptr);
    tutorial().zoom();  // a second end must not load the game scene twice
    harness.seconds(1.5);
    EXPECT_EQ(scene(), "gameScene1");
    EXPECT_EQ(harness.engine().scenes().loaded().size(), 1u);
    ASSERT_NE(plumtrel::BackButtonManagerScript::instance, nullptr);
    ASSERT_NE(Master::master, nullptr);
    EXPECT_TRUE(plumtrel::BackButtonManagerScript::instance->showingMenu);
    EXPECT_FALSE(Master::master->levelStarted) << "no game starts by itself";
    for (const char* survivor : {"AudioManager", "BackButton", "Ads"})
        EXPECT_EQ(rootsNamed(survivor), 1u) << survivor;
    // The game scene keeps its own board managers: the tutorial's left before it came.
    ASSERT_NE(plumtrel::ShuffleButtonScript::instance, nullptr);
    EXPECT_EQ(&plumtrel::ShuffleButtonScript::instance->object(), &harness.object("ShuffleButton"));
    EXPECT_EQ(harness.object("ShuffleButton").scene()->name(), "gameScene1");

    // Deleting the progress goes back to the tutorial, which runs again.
    harness.tap("SettingsButton");
    harness.seconds(0.6);
    harness.tap("DeleteButton");
    harness.seconds(0.8);
    harness.tap("DeleteYesButton");
    EXPECT_FALSE(harness.engine().settings().has("tutorialPlayed"));
    harness.seconds(1.5);
    EXPECT_EQ(scene(), "tutorialScene");
    EXPECT_EQ(harness.engine().scenes().loaded().size(), 1u);
    for (const char* survivor : {"AudioManager", "BackButton", "Ads"})
        EXPECT_EQ(rootsNamed(survivor), 1u) << survivor;
    ASSERT_NE(plumtrel::ShuffleButtonScript::instance, nullptr);
    EXPECT_EQ(plumtrel::ShuffleButtonScript::instance->object().scene()->name(), "tutorialScene");
    harness.seconds(3.0);
    ASSERT_NE(Master::master, nullptr);
    ASSERT_NE(TutorialManagerScript::instance, nullptr);
    EXPECT_TRUE(Master::master->tutorialOn);
    EXPECT_EQ(tutorial().currentText, 1);
}

// The laid-out letters count as dealt: the refill after the finger's word never repeats a
// letter still in the hand and keeps to three vowels.
TEST(TutorialHand, TheRefillAfterTheFirstWordKeepsTheHandsRules) {
    for (std::uint64_t seed : {1, 2, 3, 5, 8, 13}) {
        struct Run : Tutorial {
            using Tutorial::Tutorial;
            void TestBody() override {}
        } run(seed);
        run.open(false);
        run.harness.seconds(4.0);
        run.spell(run.tutorial().letters);
        run.harness.seconds(1.0);
        std::vector<std::string> hand;
        int vowels = 0;
        for (platform::Object* tile : run.handTiles(false)) {
            hand.push_back(Tutorial::letterOf(tile));
            vowels += std::string("aeiou").find(hand.back()) != std::string::npos;
        }
        std::vector<std::string> sorted = hand;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << seed;
        EXPECT_LE(vowels, 3) << seed;
        EXPECT_EQ(run.tutorial().tutValue, 1) << seed;
    }
}

// Space, which hides the tiles for the next text, is a development key only.
TEST_F(Tutorial, SpaceSkipsATextOnlyWithTheDevelopmentKeys) {
    open(false);
    harness.seconds(4.0);
    for (bool devKeys : {false, true}) {
        harness.engine().input().setDevelopmentKeys(devKeys);
        const int before = tutorial().currentText;
        harness.key(platform::Key::Space);
        harness.seconds(1.5);
        EXPECT_EQ(tutorial().currentText, before + (devKeys ? 1 : 0)) << devKeys;
    }
}

}  // namespace
