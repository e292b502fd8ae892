#pragma once
#include <filesystem>

namespace platform {

// Writes what the current GL context has drawn into its back buffer (read before the swap)
// as a PNG, top row first. Returns false when the file cannot be written.
bool saveScreenshot(const std::filesystem::path& file, int width, int height);

}  // namespace platform
