#pragma once
#include <filesystem>

#include "platform/gles/GlHeaders.hpp"
#include "platform/render/FontAtlas.hpp"
#include "platform/render/FontMetrics.hpp"

namespace platform {

class Log;

// A TrueType font as a signed-distance glyph atlas on the GPU, so that labels stay crisp at
// every size: the packaged atlas beside the font, or one baked at start when that is missing
// or damaged (see loadFontAtlas). Throws std::runtime_error when the font file cannot be read
// or parsed.
class Font {
  public:
    Font(const std::filesystem::path& ttfFile, Log& log);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const FontMetrics& metrics() const { return metrics_; }
    GLuint texture() const { return texture_; }

    static constexpr float kBakePixels = kFontBakePixels;  // one em in the atlas
    static constexpr int kPadding = kFontPadding;          // distance field reach around each glyph

  private:
    FontMetrics metrics_;  // glyph placement for layout
    GLuint texture_ = 0;   // single-channel distance atlas
};

}  // namespace platform
