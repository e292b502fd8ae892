// Feeds the reader of the packaged font atlas damaged metrics and pictures. The input is the
// metrics JSON, a zero byte, then the PNG (an input without a zero byte is all metrics).
#include <cstddef>  // Required for: std::size_t
#include <cstdint>  // Required for: std::uint8_t
#include <cstring>  // Required for: std::memchr
#include <span>
#include <string>
#include <string_view>

#include "platform/render/FontAtlasFile.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto* zero = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
    const std::size_t metricsSize = zero != nullptr ? static_cast<std::size_t>(zero - data) : size;
    const std::string_view metrics(reinterpret_cast<const char*>(data), metricsSize);
    const std::span<const unsigned char> png =
        zero != nullptr ? std::span<const unsigned char>(zero + 1, data + size)
                        : std::span<const unsigned char>();
    std::string error;
    if (auto packaged = platform::readFontAtlas(png, metrics, error)) {
        // A sound atlas holds every texel it says it has.
        const auto& atlas = packaged->atlas;
        if (atlas.pixels.size() != static_cast<std::size_t>(atlas.width) * atlas.height)
            __builtin_trap();
    }
    return 0;
}
