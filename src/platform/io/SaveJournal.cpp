/*
 * Turns a set of named file texts into one journal string and back. Each file is stored as a line
 * with its name and byte count, then its content, so contents may hold newlines or even the end
 * line. parse accepts only the complete shape up to that end line: a journal cut short anywhere
 * gives nothing, not some of the files.
 */
#include "platform/io/SaveJournal.hpp"

#include <charconv>  // Required for: std::from_chars

namespace platform::saveJournal {
namespace {

constexpr std::string_view kHeader = "plumtrel save journal 1\n";
constexpr std::string_view kEnd = "end\n";

bool isJournalName(std::string_view name) {
    // The explicit length 4 keeps the zero byte in the refused set; a plain literal would stop
    // before it.
    return !name.empty() && name != "." && name.find("..") == std::string_view::npos &&
           name.find_first_of(std::string_view(" \n/\0", 4)) == std::string_view::npos;
}

// Takes the text up to the next newline off `rest`, or nothing when there is none.
std::optional<std::string_view> takeLine(std::string_view& rest) {
    const auto newline = rest.find('\n');
    if (newline == std::string_view::npos)
        return std::nullopt;
    const auto line = rest.substr(0, newline);
    rest.remove_prefix(newline + 1);
    return line;
}

}  // namespace

std::string text(const Files& files) {
    std::string journal(kHeader);
    for (const auto& [name, content] : files) {
        journal.append(name).append(" ").append(std::to_string(content.size())).append("\n");
        journal.append(content).append("\n");
    }
    journal.append(kEnd);
    return journal;
}

std::optional<Files> parse(std::string_view text) {
    if (!text.starts_with(kHeader))
        return std::nullopt;
    std::string_view rest = text.substr(kHeader.size());
    Files files;
    while (rest != kEnd) {
        const auto line = takeLine(rest);
        const auto space = line ? line->rfind(' ') : std::string_view::npos;
        if (space == std::string_view::npos)
            return std::nullopt;
        const auto name = line->substr(0, space);
        const auto digits = line->substr(space + 1);
        std::size_t length = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), length);
        // The length is tested against `rest` before rest[length] is read. For "a 2\n{}\nend\n",
        // `rest` is "{}\nend\n" here, rest[2] is the newline, and dropping 3 bytes leaves "end\n",
        // which ends the loop.
        if (!isJournalName(name) || digits.empty() || error != std::errc() ||
            end != digits.data() + digits.size() || length >= rest.size() || rest[length] != '\n' ||
            files.count(name) != 0) {
            return std::nullopt;
        }
        files.emplace(std::string(name), std::string(rest.substr(0, length)));
        rest.remove_prefix(length + 1);
    }
    return files;
}

}  // namespace platform::saveJournal
