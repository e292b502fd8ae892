/*
 * Reads the framebuffer back, flips it to top row first, encodes it as PNG in memory and hands the
 * bytes to writeFileAtomically. The file is touched only after encoding has succeeded.
 */
#include "platform/gles/Screenshot.hpp"

#include <cstdint>  // Required for: std::uint8_t
#include <string>
#include <vector>

#include "platform/gles/GlHeaders.hpp"
#include "platform/io/DataFolder.hpp"  // Required for: writeFileAtomically

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>  // Required for: stbi_write_png

namespace platform {

bool saveScreenshot(const std::filesystem::path& file, int width, int height) {
    if (width <= 0 || height <= 0)
        return false;
    // Widened before multiplying, so large sizes do not overflow int.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's first row is the bottom one; the picture is opaque whatever alpha the blending left.
    std::vector<std::uint8_t> image(pixels.size());
    for (int y = 0; y < height; ++y) {
        // With height 3, output rows 0, 1, 2 come from GL rows 2, 1, 0.
        const std::uint8_t* from = pixels.data() + static_cast<std::size_t>(height - 1 - y) * row;
        std::uint8_t* to = image.data() + static_cast<std::size_t>(y) * row;
        for (std::size_t x = 0; x < row; x += 4) {
            to[x] = from[x];
            to[x + 1] = from[x + 1];
            to[x + 2] = from[x + 2];
            to[x + 3] = 255;
        }
    }
    std::string png;
    // The encoder may deliver its output in several pieces, so each is appended. The lambda
    // captures nothing, as it must convert to a plain function pointer; the string arrives through
    // context.
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
    };
    if (stbi_write_png_to_func(append, &png, width, height, 4, image.data(),
                               static_cast<int>(row)) == 0)
        return false;
    return writeFileAtomically(file, png);
}

}  // namespace platform
