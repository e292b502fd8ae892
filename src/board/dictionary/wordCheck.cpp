#include "board/dictionary/wordCheck.hpp"

#include <algorithm>  // Required for: std::transform, std::count_if, std::any_of
#include <array>      // Required for: std::array (the stack copy of a query)
#include <filesystem>
#include <optional>
#include <utility>  // Required for: std::move

#include "board/dictionary/PackedWordList.hpp"
#include "platform/Services.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Resources.hpp"

WordSet wordCheck::wordList;
WordSet wordCheck::hiddenList;
WordSet wordCheck::hiddenListed;
bool wordCheck::hideWords = true;
std::optional<std::vector<std::string>> wordCheck::pending;

namespace {

constexpr std::string_view listFolder = "Dictionary/";
constexpr std::string_view blanks = " \t\v\f";  // trimmed from both ends; CR and LF end lines
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t stackQueryLength = 32;  // queries up to this long are lowered on the stack
constexpr std::size_t kLargestList = 4 * 1024 * 1024;  // bytes of one word list

// What the last per-letter load read, so that the same load can be recognised and skipped.
struct ListLoad {
    std::vector<std::string> entries;                // the lists, as named
    const platform::Resources* resources = nullptr;  // read through these
    std::filesystem::path root;                      // from this assets folder
    std::size_t words = 0;                           // the set's size when it ended
};
std::optional<ListLoad> lastListLoad;  // none after a single-file load or before any load

bool holdsListLoad(const std::vector<std::string>& entries) {
    const platform::Resources* resources = platform::services().resources;
    return lastListLoad && lastListLoad->words > 0 &&
           lastListLoad->words == wordCheck::wordList.size() &&
           lastListLoad->resources == resources && lastListLoad->root == resources->root() &&
           lastListLoad->entries == entries;
}

char lowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lowerCased(std::string_view text) {
    std::string lower(text.size(), '\0');
    std::transform(text.begin(), text.end(), lower.begin(), lowered);
    return lower;
}

bool endsLine(char c) {
    return c == '\n' || c == '\r';
}

std::string_view trimmed(std::string_view line) {
    const auto first = line.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return line.substr(first, line.find_last_not_of(blanks) - first + 1);
}

// At least the number of lines in `text`: a CR LF pair counts twice, which only over-reserves.
std::size_t lineBreaks(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), endsLine)) + 1;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// What a list held besides words: lines with characters other than letters (a damaged or
// binary file) and words the set already held.
struct ListFaults {
    std::size_t notWords = 0;    // lines holding characters other than letters
    std::string firstNotWord;    // the first of them, as read
    std::size_t duplicates = 0;  // words the set already held
};

// Adds each word of `text` to `words`; `onDuplicate` gets the line (untrimmed) of every word
// that was already there. A line of blanks only holds no word, so the empty word never gets in.
template <class OnDuplicate>
ListFaults addWords(WordSet& words, std::string_view text, OnDuplicate onDuplicate) {
    // A list saved by an editor that marks UTF-8 would otherwise lose its first word.
    if (text.starts_with(byteOrderMark)) {
        text.remove_prefix(byteOrderMark.size());
    }
    ListFaults faults;
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        auto lineEnd = lineStart;
        while (lineEnd < text.size() && !endsLine(text[lineEnd])) {
            ++lineEnd;
        }
        const auto line = text.substr(lineStart, lineEnd - lineStart);
        const auto word = trimmed(line);
        if (!std::all_of(word.begin(), word.end(), isLetter) && faults.notWords++ == 0) {
            faults.firstNotWord = std::string(word);
        }
        if (!word.empty() && !words.insert(word)) {
            ++faults.duplicates;
            onDuplicate(line, faults.duplicates);
        }
        lineStart = lineEnd + 1;
    }
    return faults;
}

// A damaged list is played as far as it goes, and said so in a line or two, however large.
void reportFaults(const std::string& path, const ListFaults& faults, bool duplicatesShown) {
    platform::Log& log = *platform::services().log;
    if (faults.notWords > 0) {
        log.write(
            "dictionary resource " + path +
            ": lines holding characters other than letters: " + std::to_string(faults.notWords) +
            ", the first \"" + platform::excerpt(faults.firstNotWord) + "\"");
    }
    if (duplicatesShown && faults.duplicates > platform::kReportsShown) {
        log.write("dictionary resource " + path + ": ... and " +
                  std::to_string(faults.duplicates - platform::kReportsShown) +
                  " more words already held");
    }
}

std::string listPath(std::string_view name) {
    std::string path{listFolder};
    path += name;
    return path;
}

// A missing list is a fault of the packaged data; the game stays playable without it.
void reportMissing(const std::string& path) {
    platform::services().log->write("missing dictionary resource " + path);
}

// The text of the word list at `path`; a list larger than this is not a word list of the game
// (the largest holds a few hundred kilobytes), and is refused with a log line.
std::optional<std::string> listText(const std::string& path) {
    return platform::services().resources->text(path, kLargestList);
}

// The text of the word list `name`, or nothing (and a log line) when it is not packaged.
std::optional<std::string> readList(std::string_view name) {
    const auto path = listPath(name);
    auto text = listText(path);
    if (!text) {
        reportMissing(path);
    }
    return text;
}

// The first letters a-z among `entries`: the per-letter lists that the packed form stands in for.
PackedWordList::Letters lettersNamed(const std::vector<std::string>& entries) {
    PackedWordList::Letters letters;
    for (const auto& entry : entries) {
        if (entry.size() == 1 && lowered(entry.front()) >= 'a' && lowered(entry.front()) <= 'z') {
            letters.set(static_cast<std::size_t>(lowered(entry.front()) - 'a'));
        }
    }
    return letters;
}

// Fills the set from the packed form of the lists `entries` when it is packaged; false when not.
bool readPacked(const std::vector<std::string>& entries) {
    const auto text = platform::services().resources->text(PackedWordList::resource);
    if (!text) {
        return false;
    }
    const auto added = PackedWordList::addTo(wordCheck::wordList, *text, lettersNamed(entries));
    platform::services().log->write("dictionary read from " +
                                    std::string{PackedWordList::resource} + ": " +
                                    std::to_string(added) + " words");
    return true;
}

// Reads the hidden words again, with the same reader as the word lists.
void readHidden() {
    wordCheck::hiddenList = WordSet{};
    wordCheck::hiddenListed = WordSet{};
    const std::string path{wordCheck::hiddenResource};
    const auto text = listText(path);
    if (!text) {
        reportMissing(path);
        return;
    }
    wordCheck::hiddenList.reserve(lineBreaks(*text), text->size());
    reportFaults(path, addWords(wordCheck::hiddenList, *text, [](std::string_view, std::size_t) {}),
                 false);
}

// Moves the hidden words out of the loaded set into hiddenListed.
void setHiddenAside() {
    for (std::string_view word : wordCheck::hiddenList.words()) {
        if (wordCheck::wordList.erase(word))
            wordCheck::hiddenListed.insert(word);
    }
}

}  // namespace

void wordCheck::setLanguage(const std::string& res) {
    pending.reset();
    wordList = WordSet{};
    lastListLoad.reset();
    readHidden();
    const auto text = readList(res);
    if (!text) {
        return;
    }
    wordList.reserve(lineBreaks(*text), text->size());
    reportFaults(listPath(res), addWords(wordList, *text, [](std::string_view, std::size_t) {}),
                 false);
    setHiddenAside();
}

void wordCheck::setLanguage(const std::vector<std::string>& res) {
    pending.reset();
    wordList = WordSet{};
    lastListLoad.reset();
    readHidden();
    // Read every list first so the set is sized once instead of rehashing as it grows.
    std::vector<std::optional<std::string>> texts;
    texts.reserve(res.size());
    std::size_t expectedWords = 0;
    std::size_t characters = 0;
    for (const auto& entry : res) {
        texts.push_back(listText(listPath(lowerCased(entry))));
        if (texts.back()) {
            expectedWords += lineBreaks(*texts.back());
            characters += texts.back()->size();
        }
    }
    // The web page ships only the packed form of the lists; it is read when none of them is.
    const bool anyList =
        std::any_of(texts.begin(), texts.end(), [](const auto& text) { return text.has_value(); });
    if (res.empty() || anyList || !readPacked(res)) {
        for (std::size_t i = 0; i < res.size(); ++i) {
            if (!texts[i]) {
                reportMissing(listPath(lowerCased(res[i])));
            }
        }
        wordList.reserve(expectedWords, characters);
        for (std::size_t i = 0; i < res.size(); ++i) {
            if (texts[i]) {
                addList(res[i], *texts[i]);
            }
        }
    }
    setHiddenAside();
    const platform::Resources* resources = platform::services().resources;
    lastListLoad = ListLoad{res, resources, resources->root(), wordList.size()};
}

void wordCheck::setLanguageUnlessHeld(const std::vector<std::string>& res) {
    if (!holdsListLoad(res)) {
        setLanguage(res);
    }
}

void wordCheck::setLanguageLater(std::vector<std::string> res) {
    if (holdsListLoad(res)) {
        pending.reset();  // held already: nothing to read, now or later
        return;
    }
    pending = std::move(res);
}

void wordCheck::loadPending() {
    if (pending) {
        const auto res = std::move(*pending);
        setLanguage(res);
    }
}

void wordCheck::addList(std::string_view entry, std::string_view text) {
    const auto faults = addWords(wordList, text, [entry](std::string_view line, std::size_t count) {
        if (count > platform::kReportsShown) {
            return;
        }
        std::string duplicate{entry};
        duplicate += ", ";
        duplicate += platform::excerpt(line);
        platform::services().log->write(duplicate);
    });
    reportFaults(listPath(lowerCased(entry)), faults, true);
}

bool wordCheck::isWord(std::string_view word) {
    loadPending();
    // With the setting on, as it mostly is, one probe of one table answers.
    const auto takes = [](std::string_view lower) {
        return wordList.contains(lower) || (!hideWords && hiddenListed.contains(lower));
    };
    if (word.size() <= stackQueryLength) {
        std::array<char, stackQueryLength> lowerCase;
        std::transform(word.begin(), word.end(), lowerCase.begin(), lowered);
        return takes(std::string_view{lowerCase.data(), word.size()});
    }
    return takes(lowerCased(word));
}
