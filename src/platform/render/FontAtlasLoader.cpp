#include "platform/render/FontAtlasLoader.hpp"

#include <fstream>  // Required for: std::ifstream
#include <optional>
#include <span>
#include <stdexcept>  // Required for: std::runtime_error
#include <string>
#include <system_error>  // Required for: std::error_code

#include "platform/io/Log.hpp"
#include "platform/render/FontAtlasBaker.hpp"
#include "platform/render/FontAtlasFile.hpp"

namespace platform {
namespace {

// One read of the whole file: character by character the font and its atlas took 80 ms in the
// page.
std::optional<std::string> readWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad())
        return std::nullopt;
    return bytes;
}

std::span<const unsigned char> bytesOf(const std::string& text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// The packaged atlas, or nothing with the reason in `why`; with no `fingerprint` it is not
// checked against the font.
std::optional<FontAtlas> packagedAtlas(const std::filesystem::path& ttfFile,
                                       std::optional<std::uint64_t> fingerprint, std::string& why) {
    const std::filesystem::path pictureFile = fontAtlasPictureFile(ttfFile);
    const std::filesystem::path metricsFile = fontAtlasMetricsFile(ttfFile);
    const std::optional<std::string> picture = readWhole(pictureFile);
    const std::optional<std::string> metrics = readWhole(metricsFile);
    if (!picture || !metrics) {
        why = "cannot read " + (picture ? metricsFile : pictureFile).string();
        return std::nullopt;
    }
    std::optional<PackagedFontAtlas> packaged = readFontAtlas(bytesOf(*picture), *metrics, why);
    if (!packaged) {
        why = "damaged " + metricsFile.stem().string() + ": " + why;
        return std::nullopt;
    }
    if (fingerprint && packaged->fontFingerprint != *fingerprint) {
        why = metricsFile.stem().string() + " was made from another font file";
        return std::nullopt;
    }
    return std::move(packaged->atlas);
}

}  // namespace

FontAtlas loadFontAtlas(const std::filesystem::path& ttfFile, Log& log) {
    const std::optional<std::string> ttf = readWhole(ttfFile);
    std::string why;
    if (!ttf) {
        // The web page ships the atlas without its font, which is then neither checked nor baked.
        if (std::optional<FontAtlas> atlas = packagedAtlas(ttfFile, std::nullopt, why))
            return std::move(*atlas);
        throw std::runtime_error("cannot read font " + ttfFile.string() + " to bake its atlas (" +
                                 why + ")");
    }
    if (std::optional<FontAtlas> atlas =
            packagedAtlas(ttfFile, fontFingerprint(bytesOf(*ttf)), why))
        return std::move(*atlas);
    log.write("font atlas: " + why + "; baking it at start");
    try {
        return bakeFontAtlas(bytesOf(*ttf));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string(error.what()) + ": " + ttfFile.string());
    }
}

}  // namespace platform
