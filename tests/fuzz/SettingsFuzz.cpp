// The settings file from arbitrary bytes: the store reads what it can, and the file it then
// writes is read back at the next start without any damage reported.
#include <cstddef>  // Required for: std::size_t
#include <cstdint>  // Required for: std::uint8_t
#include <cstdlib>  // Required for: std::abort
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/TempFolder.hpp"
#include "platform/io/DataFolder.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Settings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static testing_support::TempFolder temp;
    // Each input starts from a folder that holds only its file: no copies set aside before.
    for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
        std::filesystem::remove_all(entry.path());
    testing_support::writeBytes(temp.path() / "settings.json",
                                std::string_view(reinterpret_cast<const char*>(data), size));

    platform::DataFolder folder(temp.path());
    platform::Log log(false);
    {
        platform::Settings settings(folder, log);
        settings.setInt("Coins", 7);  // a save of everything that was read
    }
    const auto written = folder.read("settings.json");
    if (!written)
        std::abort();
    const auto saved = nlohmann::json::parse(*written, nullptr, false);
    if (!saved.is_object())
        std::abort();

    log.clear();
    platform::Settings restarted(folder, log);
    if (!log.lines().empty() || restarted.getInt("Coins") != 7)
        std::abort();
    for (const auto& entry : saved.items()) {
        if (!restarted.has(entry.key()))
            std::abort();
    }
    return 0;
}
