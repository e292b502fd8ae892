#pragma once
#include <filesystem>

#include "platform/gles/GlHeaders.hpp"
#include "platform/render/FontMetrics.hpp"

namespace platform {

// A TrueType font baked into a signed-distance glyph atlas on the GPU, so that labels stay
// crisp at every size. Throws std::runtime_error when the file cannot be read or parsed.
class Font {
  public:
    explicit Font(const std::filesystem::path& ttfFile);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const FontMetrics& metrics() const { return metrics_; }
    GLuint texture() const { return texture_; }

    static constexpr float kBakePixels = 64.0f;  // one em in the atlas
    static constexpr int kPadding = 8;           // distance field reach around each glyph

  private:
    FontMetrics metrics_;  // glyph placement for layout
    GLuint texture_ = 0;   // single-channel distance atlas
};

}  // namespace platform
