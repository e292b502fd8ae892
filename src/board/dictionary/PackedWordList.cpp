#include "board/dictionary/PackedWordList.hpp"

#include <algorithm>  // Required for: std::count_if, std::all_of
#include <string>

#include "platform/Services.hpp"
#include "platform/io/Log.hpp"

namespace {

bool isLetter(char c) {
    return c >= 'a' && c <= 'z';
}

bool isCount(char c) {
    return c >= PackedWordList::firstCount && c <= PackedWordList::lastCount;
}

bool endsLine(char c) {
    return c == '\n' || c == '\r';
}

// Decodes one packed word, its count and then its letters, against `previous` into `word`; the
// fault when the word is damaged, else empty.
std::string_view decode(std::string_view packed, const std::string& previous, std::string& word) {
    if (!isCount(packed.front())) {
        return "letters before the first count";
    }
    const auto dropped = static_cast<std::size_t>(packed.front() - PackedWordList::firstCount);
    if (dropped > previous.size()) {
        return "count longer than the previous word";
    }
    word.assign(previous, 0, previous.size() - dropped);
    const auto letters = packed.substr(1);
    if (std::all_of(letters.begin(), letters.end(), isLetter)) {
        word += letters;  // the packaged file has no line ends: one append per word
    } else {
        for (char c : letters) {
            if (isLetter(c)) {
                word += c;
            } else if (!endsLine(c)) {
                return "character outside a-z";
            }
        }
    }
    if (word.size() + dropped == previous.size()) {
        return "no letters";
    }
    return {};
}

// The first damaged words are logged one by one, the rest summed up at the end.
class FaultReport {
  public:
    void add(std::size_t wordNumber, std::string_view fault) {
        if (++count_ > platform::kReportsShown)
            return;
        std::string line = "packed dictionary word " + std::to_string(wordNumber) + ": ";
        line += fault;
        platform::services().log->write(line);
    }
    ~FaultReport() {
        if (count_ > platform::kReportsShown) {
            platform::services().log->write("packed dictionary: ... and " +
                                            std::to_string(count_ - platform::kReportsShown) +
                                            " more damaged words");
        }
    }

  private:
    std::size_t count_ = 0;  // damaged words met so far
};

}  // namespace

std::size_t PackedWordList::addTo(WordSet& words, std::string_view text, Letters letters) {
    const auto wordCount =
        static_cast<std::size_t>(std::count_if(text.begin(), text.end(), isCount));
    // A word is on average about three times as long as its packed form.
    words.reserve(words.size() + wordCount, text.size() * 3);

    // Line ends before the first count belong to no word; anything else there is a damaged one.
    std::size_t begin = 0;
    while (begin < text.size() && endsLine(text[begin])) {
        ++begin;
    }
    std::string previous;  // the last word decoded without a fault
    std::string word;
    std::size_t added = 0;
    std::size_t wordNumber = 0;
    FaultReport faults;
    while (begin < text.size()) {
        auto end = begin + 1;
        while (end < text.size() && !isCount(text[end])) {
            ++end;
        }
        const auto packed = text.substr(begin, end - begin);
        begin = end;
        ++wordNumber;
        if (const auto fault = decode(packed, previous, word); !fault.empty()) {
            faults.add(wordNumber, fault);
            continue;
        }
        previous.swap(word);
        if (!letters[static_cast<std::size_t>(previous.front() - 'a')]) {
            continue;
        }
        if (!words.insert(previous)) {
            faults.add(wordNumber, "word already held");
            continue;
        }
        ++added;
    }
    return added;
}
