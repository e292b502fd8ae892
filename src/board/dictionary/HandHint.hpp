#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumtrel {

// What a hint points to: a word the hand can spell, each tile used once, that the board would
// take (in the dictionary, at least three letters) and that is not a hidden word. A hint never
// offers a hidden word, even with the safe dictionary off: a player who turns it off may play
// such words, but the game does not suggest them.
class HandHint {
  public:
    static constexpr std::size_t shortestWord = 3;  // the board takes no shorter word
    static constexpr std::size_t fewestShown = 2;   // a hint shows at least this many letters

    // The longest such word of the hand's tile letters, the first in alphabetical order among
    // the longest; nothing when the hand spells none. Reads the whole dictionary once (its
    // word list, which never holds the hidden words): it is asked at a press, never every frame.
    static std::optional<std::string> wordOf(const std::vector<std::string>& hand);
    // The letters a hint shows of `word`: its first half, at least fewestShown.
    static std::string shownOf(std::string_view word);
};

}  // namespace plumtrel
