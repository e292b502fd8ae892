#pragma once
#include <cstddef>  // Required for: std::size_t
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// What a whole-file read accepts.
struct FileReadRules {
    std::size_t largest;      // bytes; a larger file is refused without being read
    bool followLinks = true;  // false: a symbolic link is refused, not followed
};

// The whole text of a regular file, in one read. Nothing when the path is missing, is not a
// regular file (a folder, a fifo or a device, or with !followLinks a symbolic link), is larger
// than rules.largest or cannot be read; `why`, when given, then says which ("is missing", "is
// not a regular file", "is larger than N bytes", "cannot be read"). A fifo never blocks the read.
std::optional<std::string> readWholeFile(const std::filesystem::path& file, FileReadRules rules,
                                         std::string* why = nullptr);

}  // namespace platform
