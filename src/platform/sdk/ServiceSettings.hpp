#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class Log;
class Resources;

// The keys, addresses and durations of the SDKs: a read-only file packaged with the game
// ("tuning/services.json"), apart from the player's settings store. A value that is missing or
// of the wrong kind keeps its default and is reported; a file that does not parse as a JSON
// object gives every default. Keys have no default: without the file the ads are off.
struct ServiceSettings {
    std::string adAppKey;                         // the ad SDK's app key; empty: ads off
    std::string attributionKey;                   // the attribution SDK's key; empty: none
    std::string storeUrl;                         // the app's store page (https or market link)
    bool neverShowAd = false;                     // the banner is hidden instead of loaded
    std::array<int, 3> reviewLevels{10, 30, 80};  // levels at which the review is asked for
    double interstitialCloseDelay = 3.0;          // seconds before an interstitial can close
    double rewardedSeconds = 5.0;                 // length of a rewarded video
    double rewardedLinger = 1.0;                  // seconds a watched video stays before closing

    // The settings in `text`; `source` names it in the log.
    static ServiceSettings parse(std::string_view text, Log& log,
                                 std::string_view source = "services settings");
    // The packaged file, or `file` instead when one is given. A file that cannot be read is
    // reported and gives the defaults.
    static ServiceSettings load(const Resources& resources, Log& log,
                                const std::filesystem::path& file = {});
};

}  // namespace platform
