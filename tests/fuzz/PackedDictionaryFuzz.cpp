// The packed dictionary from arbitrary bytes, read the way the web page reads it (no per-letter
// list packaged): every word held is made of a-z only, and the word count in the closing log
// line matches the set.
#include <cstddef>  // Required for: std::size_t
#include <cstdint>  // Required for: std::uint8_t
#include <cstdlib>  // Required for: std::abort
#include <string>
#include <string_view>
#include <vector>

#include "FuzzAssets.hpp"
#include "board/dictionary/wordCheck.hpp"
#include "platform/Services.hpp"
#include "platform/io/Log.hpp"

namespace {

bool isLowerCaseWord(std::string_view word) {
    if (word.empty())
        return false;
    for (char c : word) {
        if (c < 'a' || c > 'z')
            return false;
    }
    return true;
}

std::vector<std::string> alphabet() {
    std::vector<std::string> letters;
    for (char letter = 'a'; letter <= 'z'; ++letter)
        letters.emplace_back(1, letter);
    return letters;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::FuzzAssets assets("Dictionary/packed.txt");
    static const std::vector<std::string> letters = alphabet();
    assets.replaceWith(data, size);
    platform::Log log(false, size + 16);  // room for a fault line per input byte
    platform::Services services;
    services.resources = const_cast<platform::Resources*>(&assets.resources());
    services.log = &log;
    platform::installServices(services);

    wordCheck::setLanguage(letters);
    for (std::string_view word : wordCheck::wordList.words()) {
        if (!isLowerCaseWord(word) || !wordCheck::isWord(word))
            std::abort();
    }
    const std::string summary =
        "dictionary read from Dictionary/packed: " + std::to_string(wordCheck::wordList.size()) +
        " words";
    if (log.lines().empty() || log.lines().back() != summary)
        std::abort();

    wordCheck::wordList = {};
    platform::installServices({});
    return 0;
}
