// Feeds the font baker damaged and made-up fonts. A font it refuses throws std::runtime_error;
// one it bakes gives an atlas that holds every texel it says it has, and glyphs inside it.
#include <cstddef>  // Required for: std::size_t
#include <cstdint>  // Required for: std::uint8_t
#include <span>
#include <stdexcept>

#include "platform/render/FontAtlasBaker.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const platform::FontAtlas atlas =
            platform::bakeFontAtlas(std::span<const unsigned char>(data, size));
        if (atlas.pixels.size() != static_cast<std::size_t>(atlas.width) * atlas.height)
            __builtin_trap();
        for (const auto& [codepoint, glyph] : atlas.metrics.glyphs) {
            const bool inside = glyph.uvMin.x >= 0.0f && glyph.uvMax.x <= 1.0f &&
                                glyph.uvMin.y <= 1.0f && glyph.uvMax.y >= 0.0f;
            if (!inside)
                __builtin_trap();
        }
    } catch (const std::runtime_error&) {
        // Refused: the check found the font unsound.
    }
    return 0;
}
