/*
 * Splits a label's text into runs in one pass, left to right. A stack of sizes decides how the
 * text is drawn: an opening tag pushes, a closing one pops, and the top applies to what follows.
 * Plain text is appended as one stretch when a valid tag or the end is reached.
 */
#include "platform/ui/Text.hpp"

#include "platform/io/Decimal.hpp"

namespace platform {
namespace {

void append(std::vector<TextRun>& runs, std::string_view text, float size) {
    if (text.empty())
        return;
    // Neighbours of equal size merge, as when a tag repeats the size around it.
    if (!runs.empty() && runs.back().size == size) {
        runs.back().text.append(text);
    } else {
        runs.push_back({std::string(text), size});
    }
}

// Reads "<size=N>" at the start of `rest`; returns its length, or 0 when it is not one.
std::size_t openingTag(std::string_view rest, float& size) {
    constexpr std::string_view kOpen = "<size=";
    if (rest.substr(0, kOpen.size()) != kOpen)
        return 0;
    std::size_t close = rest.find('>');
    if (close == std::string_view::npos)
        return 0;
    std::string_view number = rest.substr(kOpen.size(), close - kOpen.size());
    std::optional<double> value = parseDecimal(number);
    // Returning 0 leaves the tag in the text as plain characters.
    if (!value || *value <= 0.0)
        return 0;
    size = static_cast<float>(*value);
    return close + 1;
}

}  // namespace

std::vector<TextRun> parseRichText(const std::string& text, float baseSize) {
    constexpr std::string_view kClose = "</size>";
    std::vector<TextRun> runs;
    std::vector<float> sizes{baseSize};
    std::string_view rest = text;
    std::size_t plainStart = 0;  // start of the plain text not yet appended, in `rest`
    std::size_t i = 0;
    while (i < rest.size()) {
        if (rest[i] != '<') {
            ++i;
            continue;
        }
        float size = 0.0f;
        std::size_t tag = openingTag(rest.substr(i), size);
        // The base size is never popped, so sizes.back() stays valid; a stray closing tag is drawn
        // as text.
        bool closing = tag == 0 && sizes.size() > 1 && rest.substr(i, kClose.size()) == kClose;
        if (tag == 0 && !closing) {
            ++i;
            continue;
        }
        // Must precede the push or pop: this text still has the old size.
        append(runs, rest.substr(plainStart, i - plainStart), sizes.back());
        if (closing) {
            sizes.pop_back();
            i += kClose.size();
        } else {
            sizes.push_back(size);
            i += tag;
        }
        plainStart = i;
    }
    append(runs, rest.substr(plainStart), sizes.back());
    return runs;
}

}  // namespace platform
