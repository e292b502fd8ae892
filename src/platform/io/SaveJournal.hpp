#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The text of a change to several files of the data folder, written in one atomic write
// before any of them, so that a start after a kill can finish the change. It holds each file's
// name and its whole new text, byte for byte:
//
//   plumtrel save journal 1
//   <name> <length>
//   <length bytes of text>
//   ...
//   end
//
// A name has no space, newline or "/" in it; a text may hold anything.
namespace saveJournal {

using Files = std::map<std::string, std::string, std::less<>>;

std::string text(const Files& files);
// The files of a journal's text; nothing when the text is not a whole journal.
std::optional<Files> parse(std::string_view text);

}  // namespace saveJournal
}  // namespace platform
