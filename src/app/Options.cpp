/*
 * Turns the program's arguments into an Options value in one pass from left to right, and holds
 * the usage text. A flag that stands alone sets a switch; the others fetch the argument after them
 * through one shared lambda and then convert, check or store it. The first problem ends the pass:
 * the caller gets an empty optional and a sentence in `error`, not a half-filled result. Flags may
 * come in any order, and when one is repeated its last value stays.
 */
#include "app/Options.hpp"

#include "platform/io/Decimal.hpp"

#include <charconv>  // Required for: std::from_chars

namespace plumtrel {

// The numbers in this text are typed by hand. The range 1 to 80 is enforced in parseOptions and
// the size 540x960 is the default in Options, so a change there has to be repeated here.
const char* const kUsage =
    "usage: plumtrel [--level N] [--seed S] [--headless] [--script FILE]\n"
    "                [--screenshot FILE [--after SECONDS]] [--dev-keys] [--frame-times]\n"
    "                [--services FILE] [--tutorial] [--window WxH]\n"
    "                [--startup-time] [--date YYYY-MM-DD]\n"
    "  --level N        start level N (1 to 80) at once instead of opening on the menu\n"
    "  --tutorial       run the tutorial, even when it was played\n"
    "  --seed S         seed the game's random source (repeatable runs)\n"
    "  --headless       run without a window on a clock of exactly 60 frames per second\n"
    "  --script FILE    run the commands of FILE, one per line (headless or in the window);\n"
    "                   \"-\" reads them from standard input as they arrive\n"
    "  --screenshot F   write a PNG of the window to F after --after seconds, then exit\n"
    "  --dev-keys       switch on the desktop testing keys (G, H, T, P, O, Space)\n"
    "  --frame-times    report the window's mean frame times when it closes\n"
    "  --services FILE  read the SDK keys and durations from FILE instead of the packaged\n"
    "                   tuning/services.json (an empty adAppKey switches the ads off)\n"
    "  --startup-time   report where the time to the first frame went, then exit\n"
    "  --date DAY       race the daily race of DAY (YYYY-MM-DD) instead of today's (UTC)\n"
    "  --window WxH     open the window W x H screen coordinates large (540x960 unless\n"
    "                   given), such as 390x844 for the shape of a tall phone\n";

namespace {

// Whole numbers only: decimals go through platform::parseDecimal.
template <class Number>
bool parse(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    // from_chars skips no blanks and takes no plus sign, and for an unsigned Number it refuses a
    // minus sign as well.
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // Both tests are needed: "12x" converts to 12 without an error but stops before the end, while
    // empty text or a number too large for Number sets the error.
    return error == std::errc() && stop == end;
}

// "WIDTHxHEIGHT", each side a whole number from 1 to kLargestWindow.
bool parseWindowSize(const std::string& text, int& width, int& height) {
    constexpr int kLargestWindow = 16384;
    // Splits at the first small x. "390x844" gives "390" and "844"; "390x844x2" leaves "844x2" for
    // the height, which parse refuses.
    const std::size_t by = text.find('x');
    if (by == std::string::npos)
        return false;
    // Read into locals first, so that the caller's width and height keep their values when either
    // side is bad.
    int w = 0, h = 0;
    if (!parse(text.substr(0, by), w) || !parse(text.substr(by + 1), h))
        return false;
    if (w < 1 || h < 1 || w > kLargestWindow || h > kLargestWindow)
        return false;
    width = w;
    height = h;
    return true;
}

}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& arguments, std::string& error) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        // Moves `i` on to the value, so the loop's own step then passes over it. The argument is
        // taken as it stands, even when it looks like a flag: "--script --headless" names a script
        // "--headless".
        auto value = [&]() -> const std::string* {
            if (i + 1 >= arguments.size()) {
                error = flag + " needs a value";
                return nullptr;
            }
            return &arguments[++i];
        };
        if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--dev-keys") {
            options.developmentKeys = true;
        } else if (flag == "--tutorial") {
            options.tutorial = true;
        } else if (flag == "--frame-times") {
            options.frameTimes = true;
        } else if (flag == "--startup-time") {
            options.startupTime = true;
        } else if (flag == "--help" || flag == "-h") {
            // Does not end the pass, so a wrong argument after it still makes the whole call fail.
            options.help = true;
        } else if (flag == "--level") {
            const std::string* v = value();
            if (v == nullptr)
                return std::nullopt;
            // 0 is refused here although it is the default: the menu is asked for by leaving the
            // flag out.
            if (!parse(*v, options.level) || options.level < 1 || options.level > 80) {
                error = "--level takes a level from 1 to 80: " + *v;
                return std::nullopt;
            }
        } else if (flag == "--seed") {
            const std::string* v = value();
            if (v == nullptr)
                return std::nullopt;
            // The seed is unsigned, so "-1" fails. "0" is accepted and means the same as giving no
            // seed.
            if (!parse(*v, options.seed)) {
                error = "--seed takes a whole number: " + *v;
                return std::nullopt;
            }
        } else if (flag == "--services") {
            const std::string* v = value();
            if (v == nullptr)
                return std::nullopt;
            options.services = *v;
        } else if (flag == "--script") {
            const std::string* v = value();
            if (v == nullptr)
                return std::nullopt;
            options.script = *v;
        } else if (flag == "--screenshot") {
            const std::string* v = value();
            if (v == nullptr)
                return std::nullopt;
            options.screenshot = *v;
        } else if (flag == "--after") {
            const std::string* v = value();
            if (v == nullptr)
                return std::nullopt;
            std::optional<double> seconds = platform::parseDecimal(*v);
            if (!seconds || *seconds < 0) {
                error = "--after takes a number of seconds: " + *v;
                return std::nullopt;
            }
            options.after = *seconds;
        } else if (flag == "--date") {
            const std::string* v = value();
            if (v == nullptr)
                return std::nullopt;
            // An empty optional is the sign of a day that could not be read, so it must be turned
            // into an error here: left in place it would mean today.
            options.date = CalendarDate::parse(*v);
            if (!options.date) {
                error = "--date takes a day such as 2026-12-25 (YYYY-MM-DD): " + *v;
                return std::nullopt;
            }
        } else if (flag == "--window") {
            const std::string* v = value();
            if (v == nullptr)
                return std::nullopt;
            if (!parseWindowSize(*v, options.windowWidth, options.windowHeight)) {
                error = "--window takes a size such as 390x844: " + *v;
                return std::nullopt;
            }
        } else {
            // Arguments without dashes end up here too, since no flag takes more than one value.
            error = "unknown option " + flag;
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace plumtrel
