/*
 * Uploads the glyph atlas from loadFontAtlas as a one-channel texture and keeps the metrics for
 * layout; a load that throws does so before any GL object exists.
 */
#include "platform/gles/Font.hpp"

#include <utility>  // Required for: std::move

#include "platform/render/FontAtlasLoader.hpp"

namespace platform {

Font::Font(const std::filesystem::path& ttfFile, Log& log) {
    FontAtlas atlas = loadFontAtlas(ttfFile, log);
    metrics_ = std::move(atlas.metrics);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Rows are one byte per pixel; the default alignment of 4 would misread widths such as 510.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width, atlas.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas.pixels.data());
    // There are no mipmaps, and the default minifying filter would need them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Font::~Font() {
    glDeleteTextures(1, &texture_);
}

}  // namespace platform
