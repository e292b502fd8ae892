#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace plumtrel {

// The owned-skins file's text: skin indexes as decimal integers, one a line, separated by a
// single line feed, with no line feed after the last.
struct OwnedSkinsText {
    // What a text lists: the indexes of the skins table, in file order and each once, and the
    // pieces that were left out: a line saying why for each of the first kReportsShown (the
    // piece quoted as an excerpt), and how many there were in all.
    struct Read {
        std::vector<int> indexes;
        std::vector<std::string> skipped;
        std::size_t skippedCount = 0;
    };

    // Splits at every line feed, taking a carriage return just before one as part of the line
    // end. Blanks, other carriage returns, empty pieces and pieces that are not integers are
    // skipped; so are indexes outside 0 .. skinCount - 1 (kept in the text,
    // they are never lost), and repeats.
    static Read parse(std::string_view text, int skinCount);
    // The text with `index` added as a last line, or the text unchanged when a piece already
    // lists it. The text's own pieces are kept as they are, so an edited or damaged file
    // never loses a skin it lists; a text with Windows line ends gets one before the index.
    static std::string withIndex(std::string_view text, int index);
};

}  // namespace plumtrel
