/*
 * Looks for known software renderer names anywhere in the given string, ignoring case.
 */
#include "platform/render/SoftwareRenderer.hpp"

#include <algorithm>  // Required for: std::search, std::any_of
#include <array>
#include <cctype>  // Required for: std::tolower

namespace platform {

bool isSoftwareRenderer(std::string_view renderer) {
    constexpr std::array<std::string_view, 3> kSoftware = {"swiftshader", "llvmpipe", "softpipe"};
    auto sameLetter = [](char a, char b) {
        // Only the renderer's letter is lowered, so the names in kSoftware must be lower case. The
        // casts keep negative chars out of std::tolower.
        return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
    };
    return std::any_of(kSoftware.begin(), kSoftware.end(), [&](std::string_view name) {
        return std::search(renderer.begin(), renderer.end(), name.begin(), name.end(),
                           sameLetter) != renderer.end();
    });
}

}  // namespace platform
