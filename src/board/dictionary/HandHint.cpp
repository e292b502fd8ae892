/*
 * Picks a hint by one pass over the word list, testing length and rank before the costlier
 * spelling and dictionary checks, then cuts the word to the letters shown.
 */
#include "board/dictionary/HandHint.hpp"

#include <algorithm>  // Required for: std::max
#include <array>      // Required for: std::array (letter counts)

#include "board/dictionary/wordCheck.hpp"

namespace plumtrel {
namespace {

using LetterCounts = std::array<int, 26>;

// How many tiles carry each letter a-z; tiles of another letter spell nothing here.
LetterCounts countsOf(const std::vector<std::string>& hand) {
    LetterCounts counts{};
    for (const std::string& tile : hand) {
        if (tile.size() == 1 && tile[0] >= 'a' && tile[0] <= 'z')
            ++counts[static_cast<std::size_t>(tile[0] - 'a')];
    }
    return counts;
}

// The counts are a copy that each word uses up: with one 'a' in hand, a second 'a' finds 0 and
// fails.
bool spells(LetterCounts counts, std::string_view word) {
    for (char c : word) {
        if (c < 'a' || c > 'z' || counts[static_cast<std::size_t>(c - 'a')]-- == 0)
            return false;
    }
    return true;
}

// The word list comes in no particular order, so ties are settled alphabetically to keep the
// result stable.
bool betterThan(std::string_view word, const std::optional<std::string>& best) {
    return !best || word.size() > best->size() || (word.size() == best->size() && word < *best);
}

}  // namespace

std::optional<std::string> HandHint::wordOf(const std::vector<std::string>& hand) {
    // Must precede words(): a load during the loop would replace the set its views point into.
    wordCheck::loadPending();
    const LetterCounts counts = countsOf(hand);
    std::optional<std::string> best;
    for (std::string_view word : wordCheck::wordList.words()) {
        if (word.size() >= shortestWord && word.size() <= hand.size() && betterThan(word, best) &&
            spells(counts, word) && wordCheck::isWord(word)) {
            best = std::string(word);
        }
    }
    return best;
}

std::string HandHint::shownOf(std::string_view word) {
    // Five letters show 2, eight show 4.
    return std::string(word.substr(0, std::max(fewestShown, word.size() / 2)));
}

}  // namespace plumtrel
