/*
 * Turns the figures of one ended run into a single line of text to share. The ending picks the
 * middle part, either the seconds left or the percentage reached, while the date, words and streak
 * appear in every line.
 */
#include "progress/daily/DailyResult.hpp"

#include <algorithm>  // Required for: std::clamp
#include <cstdio>     // Required for: std::snprintf

#include "board/TextCase.hpp"
#include "platform/core/GccWarnings.hpp"

namespace plumtrel {

namespace {

// Negative values print as 0.0, and 12.36 prints as 12.4.
std::string oneDecimal(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(std::max(value, 0.0f)));
    return buffer;
}

}  // namespace

PLUMTREL_STRING_JOIN_WARNINGS_OFF  // literals joined with temporaries, see GccWarnings.hpp
std::string DailyResult::shareText() const {
    std::string text = "Plumtrel daily " + date.text() + ": " + std::to_string(words) +
                       (words == 1 ? " word, " : " words, ");
    // Clamped here as well, so the text stays within 0 to 100 even if the field does not.
    const std::string percentText = std::to_string(std::clamp(percent, 0, 100)) + " %";
    switch (ending) {
        case Ending::Finished:
            text += oneDecimal(secondsLeft) + " s left";
            break;
        case Ending::OutOfTime:
            text += "out of time at " + percentText;
            break;
        case Ending::Left:
            text += "left at " + percentText;
            break;
    }
    text += longestWord.empty() ? ", no word" : ", longest " + upperCase(longestWord);
    return text + ", streak " + std::to_string(streak);
}
PLUMTREL_STRING_JOIN_WARNINGS_ON

}  // namespace plumtrel
