#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "board/Master.hpp"
#include "board/dictionary/wordCheck.hpp"
#include "board/tiles/LetterBox.hpp"
#include "platform/core/Object.hpp"
#include "support/Harness.hpp"

namespace plumtrel {

// A player of the tutorial's board: finds words among the hand's tiles and spells them with
// the finger, on the harness it owns.
struct TutorialPlayer {
    platform::Harness harness;

    explicit TutorialPlayer(std::uint64_t seed) : harness(seed) {}

    // The hand's tiles; only those that are on when `onOnly`.
    std::vector<platform::Object*> handTiles(bool onOnly = true) {
        std::vector<platform::Object*> found;
        for (platform::Object* tile : Master::master->tiles) {
            if (tile->activeInHierarchy() && (!onOnly || tile->get<LetterBox>()->isOn))
                found.push_back(tile);
        }
        return found;
    }
    static std::string letterOf(platform::Object* tile) { return tile->get<LetterBox>()->myLetter; }
    // Three tiles of the hand that spell a word (or any three when `valid` is false and none
    // of their orders is a word).
    std::vector<platform::Object*> threeTiles(bool valid) {
        std::vector<platform::Object*> tiles = handTiles();
        for (auto* a : tiles)
            for (auto* b : tiles)
                for (auto* c : tiles) {
                    if (a == b || b == c || a == c)
                        continue;
                    const std::string w = letterOf(a) + letterOf(b) + letterOf(c);
                    if (wordCheck::isWord(w) == valid)
                        return {a, b, c};
                }
        return {};
    }
    void spell(const std::vector<platform::Object*>& tiles) {
        harness.press(*tiles.front());
        for (std::size_t i = 1; i < tiles.size(); ++i)
            harness.dragTo(*tiles[i]);
        harness.release();
    }
    // Waits for the board to take words again, then spells one.
    void spellWhenOpen(bool valid) {
        for (int i = 0; i < 60 * 20 && !Master::master->wordOpen(); ++i)
            harness.frames(1);
        auto tiles = threeTiles(valid);
        ASSERT_EQ(tiles.size(), 3u);
        spell(tiles);
    }
};

}  // namespace plumtrel
