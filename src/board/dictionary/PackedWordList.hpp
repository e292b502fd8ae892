#pragma once
#include <bitset>
#include <string_view>

#include "board/dictionary/WordSet.hpp"

// The 26 per-letter word lists packed into one text, as the web page downloads them: all words
// sorted and written back to back, each as one count character followed by the letters a-z it
// adds to what is left of the word before it. The count, '!' for 0 up to '`' for 63, is how many
// letters to drop from the end of the word before. Sorted neighbours share long prefixes, so this
// text brotlis to 55% of the plain lists. Line ends carry nothing and are passed over.
//
// A damaged word (letters before the first count, a count longer than the word before, a
// character that is neither a count nor a-z, no letters added, a word already held) is skipped
// and logged as "packed dictionary word <n>: <fault>", counting the count characters from 1; the
// words after it are decoded against the last good word, so one fault never ends the read.
class PackedWordList {
  public:
    static constexpr std::string_view resource = "Dictionary/packed";
    static constexpr char firstCount = '!';  // the count of "drop no letter"
    static constexpr char lastCount = '`';   // the largest count, just below 'a'

    using Letters = std::bitset<26>;  // which first letters a-z to keep

    // Adds to `words` each word of `text` whose first letter is in `letters`; returns how many
    // were added.
    static std::size_t addTo(WordSet& words, std::string_view text, Letters letters);
};
