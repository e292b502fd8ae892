#pragma once
#include <filesystem>

#include "platform/render/FontAtlas.hpp"

namespace platform {

class Log;

// The atlas of the font file `ttfFile`: its packaged form beside it (see FontAtlasFile) when
// that is sound and was made from this very font, else baked now, which takes a tenth of a
// second; the log says why it was baked. Without the font file (the web page ships only the
// atlas) the packaged atlas is taken as it is. Throws std::runtime_error when the atlas has to
// be baked and the font cannot be read or is not a TrueType font.
FontAtlas loadFontAtlas(const std::filesystem::path& ttfFile, Log& log);

}  // namespace platform
