#pragma once
#include <bitset>
#include <string_view>

#include "board/WordSet.hpp"

// The 26 per-letter word lists packed into one text, as the web page downloads them: all words
// sorted, one a line, each line a digit 0-9 (how many leading letters the word shares with the
// word on the line before) followed by the rest of the word in the letters a-z. Sorted neighbours
// share long prefixes, so this text compresses to about 60% of the plain lists.
//
// A damaged line (blank, no leading digit, a prefix longer than the word before, a character
// outside a-z, no letters at all, a word already held) is skipped and logged as
// "packed dictionary line <n>: <fault>"; the lines after it are decoded against the last good
// word, so one fault never ends the read.
class PackedWordList {
  public:
    static constexpr std::string_view resource = "Dictionary/packed";

    using Letters = std::bitset<26>;  // which first letters a-z to keep

    // Adds to `words` each word of `text` whose first letter is in `letters`; returns how many
    // were added.
    static std::size_t addTo(WordSet& words, std::string_view text, Letters letters);
};
