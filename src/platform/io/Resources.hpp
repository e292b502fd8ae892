#pragma once
#include <cstddef>  // Required for: std::size_t
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>  // Required for: nlohmann::json (tuning tables)

namespace platform {

// Text resources packaged with the game, addressed by a path without extension under the
// assets folder ("Dictionary/a" is assets/Dictionary/a.txt).
class Resources {
  public:
    explicit Resources(std::filesystem::path assetsRoot);

    // The largest resource read: the biggest packaged file is a few hundred kilobytes.
    static constexpr std::size_t kLargestResource = 16 * 1024 * 1024;

    // The whole text of the resource, or nothing when it is missing or unreadable. A resource
    // that is there but is not a regular file, is larger than `largest` bytes or cannot be
    // read is reported in the log.
    std::optional<std::string> text(std::string_view path,
                                    std::size_t largest = kLargestResource) const;
    // The parsed JSON of "<path>.json", or nothing when it is missing, unreadable or not valid
    // JSON; a file that exists but does not parse is reported in the log.
    std::optional<nlohmann::json> json(std::string_view path) const;
    std::filesystem::path fileFor(std::string_view path, std::string_view extension = ".txt") const;
    const std::filesystem::path& root() const { return root_; }

    // The assets folder: $PLUMTREL_ASSETS_DIR, else the folder the build was configured with.
    static std::filesystem::path defaultRoot();

  private:
    std::optional<std::string> read(std::string_view path, std::string_view extension,
                                    std::size_t largest) const;

    std::filesystem::path root_;  // the assets folder
};

}  // namespace platform
