// The tutorial scene: the first race of a new player, the hand-over to the game scene and
// the way back after the progress is deleted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameScene.hpp"
#include "board/Master.hpp"
#include "board/ShuffleButtonScript.hpp"
#include "board/dictionary/wordCheck.hpp"
#include "board/tiles/LetterBox.hpp"
#include "commands/GUI_Btns.hpp"
#include "commands/TutorialManagerScript.hpp"
#include "commands/TutorialPlayer.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/io/Settings.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Layout.hpp"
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

// One more run of the tutorial inside a test, for tables of cases that each need a new one.
struct FreshTutorial : Tutorial {
    using Tutorial::Tutorial;
    void TestBody() override {}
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

TEST_F(Tutorial, TheWelcomeIsTheFirstTextAndTheShuffleHintComesWithTheLetters) {
    open(false);
    platform::Text& hint = *tutorial().undoButtonText;
    // Frame by frame until the welcome has faded in, nothing else is there to read.
    int frames = 0;
    while (tutorial().tutorialText->alpha() < 1.0f && frames < 60 * 4) {
        harness.frames(1);
        ++frames;
        ASSERT_EQ(hint.alpha(), 0.0f) << "frame " << frames;
    }
    EXPECT_EQ(text(), "Welcome! Let's teach your bird to fly.");
    harness.seconds(2.5);  // the letters and the finger are there
    EXPECT_TRUE(tutorial().fingering);
    EXPECT_EQ(hint.alpha(), 1.0f);
}

// The instruction and the hint show over the course, each on a dark plate that fades in and
// out with it.
TEST_F(Tutorial, TheTextsReadOnDarkPlatesThatFadeWithThem) {
    open(false);
    const platform::Text& instruction = *tutorial().tutorialText;
    const platform::Text& hint = *tutorial().undoButtonText;
    const auto plateOf = [](const platform::Text& label) {
        return label.object().get<platform::Image>();
    };
    ASSERT_NE(plateOf(instruction), nullptr);
    ASSERT_NE(plateOf(hint), nullptr);
    harness.frames(1);
    EXPECT_FLOAT_EQ(plateOf(hint)->alpha(), 0.0f);
    harness.seconds(4.0);  // the welcome and then the letters with the hint
    harness.frames(1);     // the plates follow in the frame after their text
    EXPECT_FLOAT_EQ(plateOf(instruction)->alpha(), instruction.alpha());
    EXPECT_GT(plateOf(instruction)->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(plateOf(hint)->alpha(), hint.alpha());
    EXPECT_GT(plateOf(hint)->alpha(), 0.0f);
}

TEST_F(Tutorial, ShuffleDuringTheFingersDemonstrationEndsItAndTheTextNoLongerNamesItsLetters) {
    open(false);
    harness.seconds(4.0);
    ASSERT_TRUE(tutorial().fingering);
    ASSERT_EQ(text(), "Follow the finger: press C, slide over A and T, then let go.");
    harness.tap("ShuffleButton");
    harness.frames(1);
    EXPECT_FALSE(tutorial().fingering);
    EXPECT_EQ(text(), "Drag across three letters that make a word, then let go.");
    // The demonstration does not come back.
    for (int frame = 0; frame < 60 * 6; ++frame) {
        harness.frames(1);
        ASSERT_LT(tutorial().finger->alpha(), 0.5f) << frame;
    }
    EXPECT_EQ(tutorial().tutValue, 0);
}

// The hand-over takes the tutorial's board down while the finger may still be on its way
// across it (the end reached without a first word, as a script or a development key can):
// the demonstration ends with the board instead of moving a finger that has gone.
TEST_F(Tutorial, AHandOverDuringTheFingersDemonstrationEndsItWithTheBoard) {
    open(false);
    harness.seconds(4.0);
    ASSERT_TRUE(tutorial().fingering);
    tutorial().zoom();
    harness.seconds(4.0);
    EXPECT_EQ(scene(), "gameScene1");
    EXPECT_EQ(TutorialManagerScript::instance, nullptr);
}

// The text asking for CRATE comes with the second word's steps, once its refill is dealt.
TEST(TutorialTexts, TheLongerWordAskedForIsOneTheHandCanSpell) {
    struct Case {
        std::vector<std::string> hand;
        const char* shown;
    };
    for (const Case& c :
         {Case{{"c", "r", "a", "t", "e", "s"}, "Longer words give bigger boosts. Try CRATE!"},
          Case{{"b", "u", "n", "d", "l", "e"},
               "Longer words give bigger boosts. Try a longer one!"}}) {
        FreshTutorial run;
        run.open(false);
        run.harness.seconds(4.0);
        run.spellWhenOpen(true);
        run.spellWhenOpen(true);
        run.harness.seconds(0.2);  // the word's tiles have their new letters
        Master::master->layOutHand(c.hand);
        run.harness.seconds(0.5);
        ASSERT_EQ(run.tutorial().currentText, 4);
        EXPECT_EQ(run.text(), c.shown) << c.hand[0];
    }
}

// A word holds play (the block catches touches and the board takes no word) while its steps
// run: 6.5 s at the first word, 3 s at the later ones.
TEST_F(Tutorial, EachWordHoldsPlayForItsStepsOnly) {
    open(false);
    harness.seconds(4.0);
    for (double held : {6.5, 3.0, 3.0, 3.0}) {
        spellWhenOpen(true);
        ASSERT_TRUE(tutorial().blocking());
        int frames = 0;
        while (tutorial().blocking() && frames < 60 * 12) {
            harness.frames(1);
            ++frames;
        }
        EXPECT_NEAR(frames, held * 60.0, 1.0) << "word " << tutorial().tutValue;
    }
}

// A hint from a wrong attempt goes as soon as a valid word lands, also when the word comes
// before the hint has faded in.
TEST(TutorialTexts, AValidWordClearsTheHintOfTheAttemptBefore) {
    for (double beforeWord : {1.2, 0.3}) {
        SCOPED_TRACE(beforeWord);
        FreshTutorial run;
        run.open(false);
        run.harness.seconds(4.0);
        run.spell(run.threeTiles(false));
        run.harness.seconds(beforeWord);
        run.spellWhenOpen(true);
        for (int frame = 0; frame < 60 * 3; ++frame) {
            run.harness.frames(1);
            const bool hintShows = run.text() == "not a word, try again" &&
                                   run.tutorial().tutorialText->alpha() > 0.05f;
            ASSERT_TRUE(frame < 36 || !hintShows) << frame;
        }
    }
}

// The instruction text, the hint under it and the word bar grown to the whole hand keep
// apart on the screens the game meets: a phone, the desktop window, a wider window.
TEST(TutorialLayout, TheTextsStayClearOfTheWordBar) {
    for (platform::Screen screen :
         {platform::Screen{1080, 1920, 420.0f}, platform::Screen{1170, 2532, 288.0f},
          platform::Screen{540, 960, 96.0f}, platform::Screen{1280, 1024, 96.0f}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        FreshTutorial run;
        run.harness.engine().screen() = screen;
        run.open(false);
        run.harness.seconds(4.0);
        std::vector<platform::Object*> hand = run.handTiles();
        ASSERT_EQ(hand.size(), 6u);
        run.harness.press(*hand.front());
        for (std::size_t i = 1; i < hand.size(); ++i)
            run.harness.dragTo(*hand[i]);
        run.harness.seconds(0.5);  // the bar has grown
        auto bounds = [&](const char* name) {
            return platform::layout::canvasBounds(run.harness.object(name), screen);
        };
        const platform::UiRect bar = bounds("WordBar");
        ASSERT_GT(bar.size().x, 500.0f);
        for (const char* text : {"TutorialText", "TutorialHint"})
            EXPECT_FALSE(bounds(text).overlaps(bar)) << text;
        EXPECT_FALSE(bounds("TutorialText").overlaps(bounds("TutorialHint")));
        run.harness.release();
    }
}

// The laid-out letters count as dealt: the refill after the finger's word never repeats a
// letter still in the hand and keeps to three vowels.
TEST(TutorialHand, TheRefillAfterTheFirstWordKeepsTheHandsRules) {
    for (std::uint64_t seed : {1, 2, 3, 5, 8, 13}) {
        FreshTutorial run(seed);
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
