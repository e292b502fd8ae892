#include "platform/render/FontAtlasLoader.hpp"

#include <optional>
#include <span>
#include <stdexcept>  // Required for: std::runtime_error
#include <string>

#include "platform/io/FileRead.hpp"
#include "platform/io/Log.hpp"
#include "platform/render/FontAtlasBaker.hpp"
#include "platform/render/FontAtlasFile.hpp"

namespace platform {
namespace {

// Bytes of a font or of its atlas's files: the packaged ones are far smaller.
constexpr std::size_t kLargestFontFile = 32 * 1024 * 1024;

// The web page's build bakes no atlas (PLUMTREL_BAKES_FONTS is 0 there): it ships the packaged
// one without its font, and the baker stays out of its module.
constexpr bool kBakesFonts = PLUMTREL_BAKES_FONTS != 0;

// One read of the whole file: character by character the font and its atlas took 80 ms in the
// page.
std::optional<std::string> readWhole(const std::filesystem::path& file) {
    return readWholeFile(file, {kLargestFontFile});
}

std::span<const unsigned char> bytesOf(const std::string& text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// The packaged atlas, or nothing with the reason in `why`.
std::optional<PackagedFontAtlas> packagedAtlas(const std::filesystem::path& ttfFile,
                                               std::string& why) {
    const std::filesystem::path pictureFile = fontAtlasPictureFile(ttfFile);
    const std::filesystem::path metricsFile = fontAtlasMetricsFile(ttfFile);
    const std::optional<std::string> picture = readWhole(pictureFile);
    const std::optional<std::string> metrics = readWhole(metricsFile);
    if (!picture || !metrics) {
        why = "cannot read " + (picture ? metricsFile : pictureFile).string();
        return std::nullopt;
    }
    std::optional<PackagedFontAtlas> packaged = readFontAtlas(bytesOf(*picture), *metrics, why);
    if (!packaged)
        why = "damaged " + metricsFile.stem().string() + ": " + why;
    return packaged;
}

}  // namespace

FontAtlas loadFontAtlas(const std::filesystem::path& ttfFile, Log& log) {
    const std::optional<std::string> ttf = kBakesFonts ? readWhole(ttfFile) : std::nullopt;
    std::string why;
    std::optional<PackagedFontAtlas> packaged = packagedAtlas(ttfFile, why);
    if (!ttf) {
        // The web page ships the atlas without its font, which is then neither checked nor baked.
        if (packaged)
            return std::move(packaged->atlas);
        throw std::runtime_error("cannot read font " + ttfFile.string() + " to bake its atlas (" +
                                 why + ")");
    }
    if (packaged && packaged->fontFingerprint == fontFingerprint(bytesOf(*ttf)))
        return std::move(packaged->atlas);
    if (packaged)
        why = fontAtlasMetricsFile(ttfFile).stem().string() + " was made from another font file";
    log.write("font atlas: " + why + "; baking it at start");
    try {
        return bakeFontAtlas(bytesOf(*ttf));
    } catch (const std::runtime_error& error) {
        const std::string fault = std::string(error.what()) + ": " + ttfFile.string();
        if (!packaged)
            throw std::runtime_error(fault + ", and no packaged atlas to fall back on (" + why +
                                     ")");
        // A damaged font still leaves the atlas that was packaged with it: the labels need no
        // more.
        log.write("font atlas: " + fault + "; using the packaged atlas");
        return std::move(packaged->atlas);
    }
}

}  // namespace platform
