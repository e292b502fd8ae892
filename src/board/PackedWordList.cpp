#include "board/PackedWordList.hpp"

#include <algorithm>  // Required for: std::count, std::all_of
#include <string>

#include "platform/Services.hpp"
#include "platform/io/Log.hpp"

namespace {

bool isLetter(char c) {
    return c >= 'a' && c <= 'z';
}

// Decodes `line` against `previous` into `word`; the fault when the line is damaged, else empty.
std::string_view decode(std::string_view line, const std::string& previous, std::string& word) {
    if (line.empty()) {
        return "blank line";
    }
    if (line.front() < '0' || line.front() > '9') {
        return "no prefix digit";
    }
    const auto shared = static_cast<std::size_t>(line.front() - '0');
    if (shared > previous.size()) {
        return "prefix longer than the previous word";
    }
    const auto rest = line.substr(1);
    if (!std::all_of(rest.begin(), rest.end(), isLetter)) {
        return "character outside a-z";
    }
    if (shared + rest.size() == 0) {
        return "no letters";
    }
    word.assign(previous, 0, shared);
    word += rest;
    return {};
}

// The first damaged lines are logged one by one, the rest summed up at the end.
class FaultReport {
  public:
    void add(std::size_t lineNumber, std::string_view fault) {
        if (++count_ > platform::kReportsShown)
            return;
        std::string line = "packed dictionary line " + std::to_string(lineNumber) + ": ";
        line += fault;
        platform::services().log->write(line);
    }
    ~FaultReport() {
        if (count_ > platform::kReportsShown) {
            platform::services().log->write("packed dictionary: ... and " +
                                            std::to_string(count_ - platform::kReportsShown) +
                                            " more damaged lines");
        }
    }

  private:
    std::size_t count_ = 0;  // damaged lines met so far
};

}  // namespace

std::size_t PackedWordList::addTo(WordSet& words, std::string_view text, Letters letters) {
    const auto lineCount = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    // A word is on average about twice as long as its packed line.
    words.reserve(words.size() + lineCount, text.size() * 2);

    std::string previous;  // the last word decoded without a fault
    std::string word;
    std::size_t added = 0;
    std::size_t lineNumber = 0;
    FaultReport faults;
    for (std::size_t lineStart = 0; lineStart < text.size();) {
        auto lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) {
            lineEnd = text.size();
        }
        auto line = text.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        ++lineNumber;
        // A checkout that turned LF into CR LF still reads.
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (const auto fault = decode(line, previous, word); !fault.empty()) {
            faults.add(lineNumber, fault);
            continue;
        }
        previous.swap(word);
        if (!letters[static_cast<std::size_t>(previous.front() - 'a')]) {
            continue;
        }
        if (!words.insert(previous)) {
            faults.add(lineNumber, "word already held");
            continue;
        }
        ++added;
    }
    return added;
}
