#pragma once
#include <filesystem>

#include "platform/render/FontAtlas.hpp"

namespace platform {

class Log;

// The atlas of the font file `ttfFile`: its packaged form beside it (see FontAtlasFile) when
// that is sound and was made from this very font, else baked now, which takes a tenth of a
// second; the log says why it was baked. Without the font file (the web page ships only the
// atlas) the packaged atlas is taken as it is. A font that cannot be baked (see checkedGlyphs)
// falls back on the packaged atlas, whatever font it was made from, with a log line. Throws
// std::runtime_error, saying what went wrong, when neither the font nor the atlas serves.
FontAtlas loadFontAtlas(const std::filesystem::path& ttfFile, Log& log);

}  // namespace platform
