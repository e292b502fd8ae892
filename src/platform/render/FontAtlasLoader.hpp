#pragma once
#include <filesystem>

#include "platform/render/FontAtlas.hpp"

namespace platform {

class Log;

// The atlas of the font file `ttfFile`: its packaged form beside it (see FontAtlasFile) when
// that is sound and was made from this very font, else baked now, which takes a tenth of a
// second; the log says why it was baked. A font that cannot be read or baked falls back on
// the packaged atlas, whatever font it was made from, with a log line. Throws
// std::runtime_error, saying what went wrong, when neither the font nor the atlas serves.
FontAtlas loadFontAtlas(const std::filesystem::path& ttfFile, Log& log);

}  // namespace platform
