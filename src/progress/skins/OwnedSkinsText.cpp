#include "progress/skins/OwnedSkinsText.hpp"

#include <algorithm>  // Required for: std::find
#include <charconv>   // Required for: std::from_chars

#include "platform/core/GccWarnings.hpp"
#include "platform/io/Log.hpp"

namespace plumtrel {
namespace {

// The lines of the text, split at every line feed; a carriage return before a line feed (a
// file saved with Windows line ends) is part of the line end, not of the line.
std::vector<std::string_view> piecesOf(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find('\n', begin);
        std::string_view piece =
            text.substr(begin, end == std::string_view::npos ? end : end - begin);
        if (end != std::string_view::npos && piece.ends_with('\r'))
            piece.remove_suffix(1);
        pieces.push_back(piece);
        if (end == std::string_view::npos)
            return pieces;
        begin = end + 1;
    }
}

// A piece that is a decimal integer and nothing else: an optional minus and digits.
bool integerOf(std::string_view piece, long long& value) {
    if (piece.empty())
        return false;
    const char* end = piece.data() + piece.size();
    auto [stop, fault] = std::from_chars(piece.data(), end, value);
    return fault == std::errc{} && stop == end;
}

PLUMTREL_STRING_JOIN_WARNINGS_OFF  // a literal + a temporary string, see GccWarnings.hpp
std::string quoted(std::string_view piece) {
    return "\"" + platform::excerpt(piece) + "\"";
}
PLUMTREL_STRING_JOIN_WARNINGS_ON

}  // namespace

OwnedSkinsText::Read OwnedSkinsText::parse(std::string_view text, int skinCount) {
    Read read;
    int line = 0;
    for (std::string_view piece : piecesOf(text)) {
        ++line;
        long long value = 0;
        const char* fault = nullptr;
        if (!integerOf(piece, value)) {
            fault = " is not a skin index";
        } else if (value < 0 || value >= skinCount) {
            fault = " is not a skin of the game";
        } else if (std::find(read.indexes.begin(), read.indexes.end(), value) !=
                   read.indexes.end()) {
            fault = " lists a skin again";
        } else {
            read.indexes.push_back(static_cast<int>(value));
            continue;
        }
        if (++read.skippedCount <= platform::kReportsShown)
            read.skipped.push_back("line " + std::to_string(line) + " " + quoted(piece) + fault);
    }
    return read;
}

std::string OwnedSkinsText::withIndex(std::string_view text, int index) {
    const std::string added = std::to_string(index);
    for (std::string_view piece : piecesOf(text)) {
        long long value = 0;
        if (piece == added || (integerOf(piece, value) && value == index))
            return std::string(text);
    }
    std::string result(text);
    // A trailing line end already ends the last line; another would leave an empty piece. A
    // file with Windows line ends keeps them.
    if (!result.empty() && result.back() != '\n')
        result += text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    return result + added;
}

}  // namespace plumtrel
