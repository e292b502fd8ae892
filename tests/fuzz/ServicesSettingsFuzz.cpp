// Fuzz target of the services settings' reader: any bytes give settings (the defaults for
// whatever is wrong), never a crash, and the values read stay in their allowed ranges.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/io/Log.hpp"
#include "platform/sdk/ServiceSettings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::Log log(false, 16);
    const platform::ServiceSettings settings = platform::ServiceSettings::parse(text, log);
    for (double seconds :
         {settings.interstitialCloseDelay, settings.rewardedSeconds, settings.rewardedLinger}) {
        if (!(seconds >= 0.0 && seconds <= 60.0))
            std::abort();
    }
    for (int level : settings.reviewLevels) {
        if (level < 1 || level > 80)
            std::abort();
    }
    if (!settings.storeUrl.empty() && !settings.storeUrl.starts_with("https://") &&
        !settings.storeUrl.starts_with("market://"))
        std::abort();
    return 0;
}
