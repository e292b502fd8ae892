// A dictionary word list from arbitrary bytes, loaded the way the board loads its lists:
// every word held is trimmed and found again, and a second copy of the list only adds
// duplicates, reported in a few log lines.
#include <algorithm>  // Required for: std::count_if, std::min
#include <cstddef>    // Required for: std::size_t
#include <cstdint>    // Required for: std::uint8_t
#include <cstdlib>    // Required for: std::abort
#include <string>
#include <string_view>
#include <vector>

#include "FuzzAssets.hpp"
#include "board/dictionary/wordCheck.hpp"
#include "platform/Services.hpp"
#include "platform/io/Log.hpp"

namespace {

bool isBlankOrLineEnd(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

bool hasCapital(std::string_view word) {
    for (char c : word) {
        if (c >= 'A' && c <= 'Z')
            return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::FuzzAssets assets("Dictionary/x.txt");
    static const bool hiddenListPut = (assets.put("Dictionary/hidden-words.txt", ""), true);
    (void)hiddenListPut;  // the game packages the hidden words beside the lists
    assets.replaceWith(data, size);
    platform::Log log(false);
    platform::Services services;
    services.resources = const_cast<platform::Resources*>(&assets.resources());
    services.log = &log;
    platform::installServices(services);

    wordCheck::setLanguage("x");
    const std::size_t words = wordCheck::wordList.size();
    for (std::string_view word : wordCheck::wordList.words()) {
        if (word.empty() || isBlankOrLineEnd(word.front()) || isBlankOrLineEnd(word.back()) ||
            word.find_first_of("\r\n") != std::string_view::npos) {
            std::abort();
        }
        // A word with capitals never matches, but its lower-case form may be listed too.
        if (!wordCheck::wordList.contains(word) || (!hasCapital(word) && !wordCheck::isWord(word)))
            std::abort();
    }

    // The second copy repeats every word (and a line repeated in the list is a repeat in each
    // copy): the first repeats of a list are logged one by one, the rest summed up, so the log
    // stays a few lines long however large the list.
    log.clear();
    wordCheck::setLanguage(std::vector<std::string>{"x", "X"});
    const auto repeats =
        std::count_if(log.lines().begin(), log.lines().end(),
                      [](const std::string& line) { return line.starts_with("X, "); });
    if (wordCheck::wordList.size() != words ||
        static_cast<std::size_t>(repeats) < std::min(words, platform::kReportsShown) ||
        static_cast<std::size_t>(repeats) > platform::kReportsShown ||
        log.lines().size() > 2 * (platform::kReportsShown + 2)) {
        std::abort();
    }

    wordCheck::wordList = {};
    platform::installServices({});
    return 0;
}
