// Bakes the font's distance-field atlas once, so that the game loads it instead of baking it
// at every start: writes "<font>.atlas.png" and "<font>.atlas.json" beside the font, or into
// OUT_FOLDER when one is given.
//   make_font_atlas assets/fonts/Comfortaa-Bold.ttf [OUT_FOLDER]
// (`cmake --build build --target font_atlas` runs it on the game's font.)
#include <cstdlib>  // Required for: std::malloc, std::free
#include <fstream>  // Required for: std::ifstream
#include <iostream>
#include <iterator>  // Required for: std::istreambuf_iterator
#include <span>
#include <stdexcept>  // Required for: std::runtime_error
#include <string>
#include <vector>

#include "platform/io/DataFolder.hpp"  // Required for: writeFileAtomically
#include "platform/render/FontAtlasBaker.hpp"
#include "platform/render/FontAtlasFile.hpp"

#include <zlib.h>  // Required for: compress2

namespace {

// The rows stored without deflating them (zlib's stored blocks): the page's data is sent
// brotli-compressed, and brotli shrinks the filtered rows to 27 kB where the best deflate
// takes 31 kB, which brotli cannot shrink further. The file on disk is 131 kB.
unsigned char* storeRows(unsigned char* data, int size, int* deflatedSize, int /*quality*/) {
    uLongf capacity = compressBound(static_cast<uLong>(size));
    auto* deflated = static_cast<unsigned char*>(std::malloc(capacity));
    if (deflated == nullptr ||
        compress2(deflated, &capacity, data, static_cast<uLong>(size), Z_NO_COMPRESSION) != Z_OK) {
        std::free(deflated);
        return nullptr;
    }
    *deflatedSize = static_cast<int>(capacity);
    return deflated;
}

}  // namespace

#define STBIW_ZLIB_COMPRESS storeRows
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>  // Required for: stbi_write_png_to_func

namespace {

std::string encodePng(const platform::FontAtlas& atlas) {
    // Each row as its difference from the row above: the distance field changes little from
    // row to row, which compresses best of the five filters (brotli: 27 kB against 28 to 32 kB).
    stbi_write_force_png_filter = 2;
    std::string png;
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
    };
    if (stbi_write_png_to_func(append, &png, atlas.width, atlas.height, 1, atlas.pixels.data(),
                               atlas.width) == 0)
        throw std::runtime_error("cannot encode the atlas as PNG");
    return png;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: make_font_atlas FONT.ttf [OUT_FOLDER]\n";
        return 2;
    }
    const std::filesystem::path font = argv[1];
    const std::filesystem::path folder = argc == 3 ? argv[2] : font.parent_path();
    std::ifstream in(font, std::ios::binary);
    const std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    try {
        if (!in)
            throw std::runtime_error("cannot read the font");
        const platform::FontAtlas atlas = platform::bakeFontAtlas(ttf);
        const std::filesystem::path picture =
            folder / platform::fontAtlasPictureFile(font).filename();
        const std::filesystem::path metrics =
            folder / platform::fontAtlasMetricsFile(font).filename();
        if (!platform::writeFileAtomically(picture, encodePng(atlas)) ||
            !platform::writeFileAtomically(
                metrics, platform::fontAtlasMetricsJson(atlas, platform::fontFingerprint(ttf))))
            throw std::runtime_error("cannot write " + picture.string() + " and " +
                                     metrics.string());
        std::cout << "wrote " << picture.string() << " (" << atlas.width << " x " << atlas.height
                  << ") and " << metrics.string() << "\n";
    } catch (const std::runtime_error& error) {
        std::cerr << "make_font_atlas: " << font.string() << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
