#pragma once
#include <cstddef>  // Required for: std::size_t
#include <cstdint>  // Required for: std::uint8_t
#include <filesystem>
#include <string_view>

#include "platform/TempFolder.hpp"
#include "platform/io/Resources.hpp"

namespace fuzzing {

// An assets folder for a whole fuzzing run in which one packaged file is replaced by each
// input, so the game's loaders read the input exactly as they read the packaged data.
class FuzzAssets {
  public:
    // `file` is the path of the replaced file inside the assets folder ("tuning/worlds.json").
    explicit FuzzAssets(const std::filesystem::path& file)
        : file_(folder_.path() / file), resources_(folder_.path()) {
        std::filesystem::create_directories(file_.parent_path());
    }

    void replaceWith(const std::uint8_t* data, std::size_t size) {
        testing_support::writeBytes(file_,
                                    std::string_view(reinterpret_cast<const char*>(data), size));
    }
    // Writes another packaged file that the loader reads beside the replaced one.
    void put(const std::filesystem::path& file, std::string_view text) {
        std::filesystem::create_directories((folder_.path() / file).parent_path());
        testing_support::writeBytes(folder_.path() / file, text);
    }
    const platform::Resources& resources() const { return resources_; }

  private:
    testing_support::TempFolder folder_;  // the assets folder, removed at exit
    std::filesystem::path file_;          // the file each input replaces
    platform::Resources resources_;       // the game's reader over the folder
};

}  // namespace fuzzing
