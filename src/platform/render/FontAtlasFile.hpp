#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/render/FontAtlas.hpp"

namespace platform {

// The packaged form of a font atlas, made once by tools/make_font_atlas.cpp so that the game
// need not bake it at every start: the distance picture as an 8-bit grey PNG
// ("<font>.atlas.png") and its metrics as JSON ("<font>.atlas.json"), which also record the
// baking's em size and padding and the fingerprint of the font file it was made from.
struct PackagedFontAtlas {
    FontAtlas atlas;                  // the picture and the glyph metrics
    std::uint64_t fontFingerprint{};  // fontFingerprint() of the font it was baked from
};

// Where the packaged form of `ttfFile` lies: beside it, "<stem>.atlas.png" and ".atlas.json".
std::filesystem::path fontAtlasPictureFile(const std::filesystem::path& ttfFile);
std::filesystem::path fontAtlasMetricsFile(const std::filesystem::path& ttfFile);

// FNV-1a (64 bits) of the font file's bytes: tells a packaged atlas of another font apart.
std::uint64_t fontFingerprint(std::span<const unsigned char> ttf);

// The metrics file of `atlas`, glyphs in code point order, so that one atlas always gives
// the same text.
std::string fontAtlasMetricsJson(const FontAtlas& atlas, std::uint64_t fontFingerprint);

// Reads the packaged form. Nothing, with the reason in `error`, when either part is damaged:
// the JSON does not parse or lacks a field, a number is out of range, a glyph lies outside
// the picture, the PNG does not decode or its size differs from the metrics, or the atlas was
// baked at another em size or padding than the renderer draws with.
std::optional<PackagedFontAtlas> readFontAtlas(std::span<const unsigned char> png,
                                               std::string_view metricsJson, std::string& error);

}  // namespace platform
