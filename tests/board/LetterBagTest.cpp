/*
 * Exercises dealing on a running board: the letter bags, the hands dealt from them, the coin and
 * time badges, and the reminder that pulses the shuffle button. Each board test builds a board,
 * switches off tiles the hand size has no room for where needed, then starts play and triggers
 * deals through the master. The master's letter list and counters are compared with what the tiles
 * show, so a deal that updates one side alone fails. Deals are reseeded in long loops, and since
 * the board is kept between seeds, each new hand also tests the clearing of the one before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BoardFixture.hpp"
#include "board/ShuffleButtonScript.hpp"
#include "board/tiles/LetterBag.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Random.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace board_testing {
namespace {

using Letters = std::vector<std::string>;

// A letter of any length but one is in no set, so an empty tile or a longer string counts as
// neither a vowel nor restricted.
bool isIn(const std::string& letter, std::string_view set) {
    return letter.size() == 1 && set.find(letter[0]) != std::string_view::npos;
}

class LetterBag : public BoardFixture {
  protected:
    // Tiles are numbered 0 to 8, so a first of 7 leaves tiles 0 to 6 active. It has to run before
    // the deal, which otherwise finds more tiles than the hand has letters for.
    void switchOffTilesFrom(int first) {
        for (int i = first; i < 9; ++i)
            tile(i).object().setActive(false);
    }

    // Tiles that are switched off are skipped, and a tile with both flags counts once.
    int specialTiles() {
        int count = 0;
        for (LetterBox* box : parts->tiles) {
            if (box->object().activeSelf() && (box->isCoin || box->isTime))
                ++count;
        }
        return count;
    }

    // What every hand must be: distinct letters that the bookkeeping knows, the vowel and
    // consonant counts of the caps, at most one restricted letter.
    void expectPlayable(int vowels, int consonants, const std::string& context) {
        SCOPED_TRACE(context);
        // Both lists are sorted before comparing, because only the letters matter and not which
        // tile holds which.
        Letters shown = hand();
        Letters held = master().lettersInHand;
        std::sort(shown.begin(), shown.end());
        std::sort(held.begin(), held.end());
        EXPECT_EQ(shown, held);
        // A set drops repeats, so equal sizes mean that no letter is shown twice.
        EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), shown.size());
        const auto count = [&](std::string_view set) {
            return std::count_if(shown.begin(), shown.end(),
                                 [&](const std::string& l) { return isIn(l, set); });
        };
        EXPECT_EQ(count("aeiou"), vowels);
        // Whatever is not a vowel counts as a consonant, so an empty or malformed tile would upset
        // this count.
        EXPECT_EQ(static_cast<int>(shown.size()) - count("aeiou"), consonants);
        EXPECT_LE(count("jkqvwxz"), 1);
        EXPECT_EQ(master().wCount, count("jkqvwxz"));
        EXPECT_EQ(master().vCount, vowels);
        EXPECT_EQ(master().cCount, consonants);
        EXPECT_LE(specialTiles(), 1);
    }

    // A valid word's tiles handed back and refilled, the way a check does it.
    void refill(const std::vector<int>& used) {
        // Each letter leaves the hand's bookkeeping as its tile is queued in boxes; checkSpawn
        // comes last, once all the used tiles are queued.
        for (int i : used) {
            master().removeLetter(tile(i).myLetter);
            master().boxes.push_back(&tile(i).object());
        }
        master().checkSpawn();
    }
};

TEST_F(LetterBag, BagsHoldTheirLettersAsOften) {
    const Letters full = plumtrel::LetterBag::full();
    EXPECT_EQ(full.size(), 96u);
    std::map<std::string, int> counts;
    for (const std::string& letter : full)
        counts[letter] += 1;
    // The size is checked before the single counts, since looking up a missing letter in the map
    // would add it.
    EXPECT_EQ(counts.size(), 26u);
    EXPECT_EQ(counts["e"], 10);
    EXPECT_EQ(counts["a"], 8);
    EXPECT_EQ(counts["q"], 1);

    const Letters tutorial = plumtrel::LetterBag::tutorial();
    EXPECT_EQ(tutorial.size(), 81u);
    EXPECT_TRUE(std::none_of(tutorial.begin(), tutorial.end(),
                             [](const std::string& l) { return isIn(l, "fjkqvwxyz"); }));
}

// Vowels and consonants add up to the hand size: 3 + 4 = 7 and 4 + 5 = 9.
struct HandCase {
    int letters;     // the world's hand size and active tiles
    int vowels;      // vowels in every hand
    int consonants;  // other letters in every hand
};

class LetterBagHands : public LetterBag, public ::testing::WithParamInterface<HandCase> {};

TEST_P(LetterBagHands, EveryDealAndRefillKeepsTheHandPlayable) {
    const HandCase c = GetParam();
    build({.course = true, .worldLetters = c.letters});
    switchOffTilesFrom(c.letters);
    play();
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        // Seeding right before the deal ties its draws to the seed named in a failure, though the
        // previous hand is still on the board.
        harness.engine().random().seed(seed);
        master().isATimer = false;  // as when a level starts
        master().newLettersButton();
        expectPlayable(c.vowels, c.consonants, "deal, seed " + std::to_string(seed));
        // The three indices never coincide, so no tile is handed back twice: the first is 0 to 2,
        // the last 6 or 8. Seed 4 with seven letters gives tiles 1, 3 and 6.
        refill({static_cast<int>(seed % 3), 3, c.letters - 1});
        expectPlayable(c.vowels, c.consonants, "refill, seed " + std::to_string(seed));
    }
    EXPECT_FALSE(harness.logged("no letter left to deal"));
}

INSTANTIATE_TEST_SUITE_P(Worlds, LetterBagHands,
                         ::testing::Values(HandCase{7, 3, 4}, HandCase{9, 4, 5}),
                         [](const auto& info) { return std::to_string(info.param.letters); });

TEST_F(LetterBag, TutorialDealsOnlyEasyLettersWithoutBadges) {
    build({.tutorial = true});
    switchOffTilesFrom(6);
    master().tutorialOn = true;
    master().gamePrep();
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        harness.engine().random().seed(seed);
        // With the flag cleared a badge would be allowed again, so finding none below is due to
        // the tutorial.
        master().isATimer = false;
        master().newLettersButton();
        expectPlayable(3, 3, "seed " + std::to_string(seed));
        for (const std::string& letter : hand())
            EXPECT_FALSE(isIn(letter, "fjkqvwxyz")) << letter;
        EXPECT_EQ(specialTiles(), 0);
    }
    EXPECT_EQ(master().letters.size(), 81u);  // a shuffle keeps the tutorial bag
}

TEST_F(LetterBag, ShuffleRemovesABadgeAndNoNewOneComesUntilALevelStarts) {
    build();
    play();
    std::uint64_t seed = 1;
    // Deals until a badge shows; the loop is skipped if the first deal already brought one.
    while (specialTiles() == 0) {
        harness.engine().random().seed(++seed);
        master().isATimer = false;
        master().newLettersButton();
    }
    ASSERT_TRUE(master().isATimer);

    // The flag stays set here, unlike in the loops that clear it, so the first shuffle must remove
    // the badge and the rest must bring none.
    for (int shuffle = 0; shuffle < 50; ++shuffle) {
        master().newLettersButton();
        EXPECT_EQ(specialTiles(), 0);
    }
    EXPECT_TRUE(master().isATimer);

    master().isATimer = false;  // a level starts
    int badges = 0;
    for (int shuffle = 0; shuffle < 20; ++shuffle) {
        // Cleared on every pass, because a badge sets the flag again and would block the later
        // deals.
        master().isATimer = false;
        master().newLettersButton();
        badges += specialTiles();
    }
    EXPECT_GT(badges, 0);
}

TEST_F(LetterBag, ShuffleKeepsTheScoreAndANewGameResetsIt) {
    build();
    play();
    spell("cat");
    ASSERT_EQ(master().myScore, 10);
    master().newLettersButton();
    EXPECT_EQ(master().myScore, 10);
    EXPECT_EQ(master().Score->text, "10");
    play();
    EXPECT_EQ(master().myScore, 0);
}

TEST_F(LetterBag, ShuffleDuringTheRefillDelayDealsOnlyOnce) {
    build();
    play();
    lay("cat");
    swipe({0, 1, 2});
    master().newLettersButton();  // before the used tiles are refilled
    const Letters shuffled = hand();
    harness.frames(kVerdictFrames);

    // The word's tiles were already dealt anew by the shuffle, so the end of the verdict must not
    // replace them again.
    EXPECT_EQ(hand(), shuffled);
    expectPlayable(4, 5, "after the refill delay");
    EXPECT_FALSE(harness.logged("no letter left to deal"));
}

TEST_F(LetterBag, SecondPlayDealsAWholeNewHand) {
    build();
    play();
    play();  // nothing emptied the first game's hand in between
    expectPlayable(4, 5, "second game");
    EXPECT_FALSE(harness.logged("no letter left to deal"));
}

TEST_F(LetterBag, MoreTilesThanTheHandAllowsEndTheDealInsteadOfHanging) {
    build({.course = true, .worldLetters = 7});
    play();  // nine active tiles for a hand of seven
    EXPECT_TRUE(harness.logged("no letter left to deal"));
    // Two of the nine tiles get no letter, and the counters stop at the caps, 3 + 4 = 7.
    EXPECT_EQ(master().lettersInHand.size(), 7u);
    EXPECT_EQ(master().vCount, 3);
    EXPECT_EQ(master().cCount, 4);
}

TEST_F(LetterBag, ShuffleButtonPulsesEveryMaxTimerTimeWhileALevelRuns) {
    build();
    plumtrel::ShuffleButtonScript& reminder = parts->shuffle;
    reminder.maxTimerTime = 3;
    bool swelling = false;  // the overlay swells away during a pulse
    // Steps 60 frames to the second and counts the moments the overlay starts to swell, not the
    // frames it is swollen. The swelling flag lives outside, so a pulse that runs over from one
    // call into the next is not counted twice.
    const auto pulsesWithin = [&](double seconds) {
        int pulses = 0;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            harness.frames(1);
            const bool now = reminder.shuffle->object().transform.localScale.x > 0.0f;
            if (now && !swelling)
                ++pulses;
            swelling = now;
        }
        return pulses;
    };

    reminder.timerStart();
    EXPECT_EQ(pulsesWithin(2.9), 0);
    EXPECT_EQ(pulsesWithin(6.2), 3);  // at 3, 6 and 9 s
    reminder.timerStart();            // a second start does not double the pulse
    // This window runs from about 9.1 to 15.3 s, room for two periods of 3 s.
    EXPECT_EQ(pulsesWithin(6.2), 2);

    reminder.timerStop();
    // Stopping puts the countdown back to its full 3, and the 10 s after it would otherwise hold
    // three pulses.
    EXPECT_EQ(reminder.currentTimerTime, 3);
    EXPECT_EQ(pulsesWithin(10.0), 0);
}

}  // namespace
}  // namespace board_testing
