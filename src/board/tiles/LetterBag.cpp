/*
 * Builds both letter bags from one table of counts; the tutorial bag is the same walk with nine
 * letters left out.
 */
#include "board/tiles/LetterBag.hpp"

#include <array>
#include <string_view>

namespace plumtrel {

namespace {

struct LetterCount {
    char letter;  // lower case
    int count;    // entries in the full bag
};

constexpr std::array<LetterCount, 26> kFullBag{{
    {'a', 8}, {'b', 3}, {'c', 3}, {'d', 4}, {'e', 10}, {'f', 2}, {'g', 3}, {'h', 3}, {'i', 7},
    {'j', 1}, {'k', 2}, {'l', 5}, {'m', 3}, {'n', 5},  {'o', 6}, {'p', 3}, {'q', 1}, {'r', 4},
    {'s', 5}, {'t', 5}, {'u', 4}, {'v', 2}, {'w', 2},  {'x', 1}, {'y', 3}, {'z', 1},
}};

constexpr std::string_view kNotInTutorial = "fjkqvwxyz";

std::vector<std::string> bag(bool tutorial) {
    std::vector<std::string> letters;
    for (const LetterCount& entry : kFullBag) {
        if (tutorial && kNotInTutorial.find(entry.letter) != std::string_view::npos)
            continue;
        // A letter goes in as often as its count, which weights an even pick: "e" is 10 of 96
        // entries in the full bag and 10 of 81 in the tutorial's, which lacks the 15 entries of
        // the skipped letters.
        letters.insert(letters.end(), static_cast<std::size_t>(entry.count),
                       std::string(1, entry.letter));
    }
    return letters;
}

}  // namespace

std::vector<std::string> LetterBag::full() {
    return bag(false);
}

std::vector<std::string> LetterBag::tutorial() {
    return bag(true);
}

}  // namespace plumtrel
