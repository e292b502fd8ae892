/*
 * Writes an atlas's metrics as JSON and reads the packaged picture and metrics back into a
 * FontAtlas. Reading goes from cheap to costly: the JSON is parsed, its format confirmed and its
 * fields read, and the picture is decoded only if all of that held. The field reader and its
 * caller share one error string whose emptiness means success, so it must be cleared before
 * reading starts. A fault gives no atlas at all, not a partly filled one. The font's fingerprint
 * is returned for the caller to compare.
 */
#include "platform/render/FontAtlasFile.hpp"

#include <algorithm>  // Required for: std::sort
#include <charconv>   // Required for: std::from_chars
#include <climits>    // Required for: INT_MAX
#include <cmath>      // Required for: std::isfinite
#include <cstdint>    // Required for: std::int64_t
#include <cstdio>     // Required for: std::snprintf
#include <memory>     // Required for: std::unique_ptr
#include <vector>

#include <nlohmann/json.hpp>  // Required for: the metrics file

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>  // Required for: stbi_load_from_memory

namespace platform {
namespace {

using nlohmann::json;

constexpr const char* kFormat = "plumtrel font atlas";
constexpr int kVersion = 1;
constexpr int kLargestSide = 4096;     // texels; a GL ES 3.0 texture may be no larger
constexpr double kLargestEms = 100.0;  // no glyph of a label font is bigger than this
constexpr char32_t kLastCodepoint = 0x10FFFF;

// Reads the metrics field by field; the first fault stops it and says what it was.
class MetricsReader {
  public:
    // Keeps a reference to the caller's string, which must be empty at this point and outlive the
    // reader; text left in it would count as a fault and stop the reading.
    explicit MetricsReader(std::string& error) : error_(error) {}

    bool ok() const { return error_.empty(); }

    // Gives null once a fault is recorded, which turns later reads into no-ops, so callers can
    // read many fields and test ok() once. The pointer leads into the parsed document and is valid
    // only while that lives.
    const json* field(const json& object, const char* name) {
        if (!ok())
            return nullptr;
        auto it = object.find(name);
        if (it == object.end()) {
            fail(std::string("no ") + name);
            return nullptr;
        }
        return &*it;
    }

    // Returns `low` on a fault, so the result is in range even before the caller tests ok(). With
    // low equal to high the call simply demands that one value.
    std::int64_t integer(const json& object, const char* name, std::int64_t low,
                         std::int64_t high) {
        const json* value = field(object, name);
        if (value == nullptr)
            return low;
        // The unsigned test has to come before the signed reads: 2^64 - 1 converted to a signed
        // 64-bit integer would turn into -1 and be compared as that.
        if (!value->is_number_integer() ||
            (value->is_number_unsigned() && value->get<std::uint64_t>() > INT64_MAX) ||
            value->get<std::int64_t>() < low || value->get<std::int64_t>() > high) {
            fail(std::string(name) + " is not a whole number from " + std::to_string(low) + " to " +
                 std::to_string(high));
            return low;
        }
        return value->get<std::int64_t>();
    }

    float number(const json& value, const char* name, double low, double high) {
        if (!ok())
            return 0.0f;
        // Negating the in-range test, instead of testing for out of range, also refuses a NaN, for
        // which both comparisons are false.
        if (!value.is_number() || !(value.get<double>() >= low && value.get<double>() <= high)) {
            fail(std::string(name) + " is not a number from " + std::to_string(low) + " to " +
                 std::to_string(high));
            return 0.0f;
        }
        return static_cast<float>(value.get<double>());
    }

    float number(const json& object, const char* name) {
        const json* value = field(object, name);
        return value != nullptr ? number(*value, name, -kLargestEms, kLargestEms) : 0.0f;
    }

    // An array [x0, y0, x1, y1] of numbers from low to high.
    void corners(const json& object, const char* name, double low, double high, Vec2& min,
                 Vec2& max) {
        const json* value = field(object, name);
        if (value == nullptr)
            return;
        if (!value->is_array() || value->size() != 4) {
            fail(std::string(name) + " is not four numbers");
            return;
        }
        // The first pair is the minimum corner and the second the maximum, the order in which the
        // writing side's corners() lays them out.
        min = {number((*value)[0], name, low, high), number((*value)[1], name, low, high)};
        max = {number((*value)[2], name, low, high), number((*value)[3], name, low, high)};
    }

    // Keeps the first reason only, so that a later fault does not hide the cause.
    void fail(std::string reason) {
        if (ok())
            error_ = std::move(reason);
    }

  private:
    std::string& error_;  // empty while every field read so far was sound
};

// Pads with zeros to the 16 digits fromHex demands, so 255 becomes "00000000000000ff"; the 17th
// byte holds the terminator.
std::string hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::optional<std::uint64_t> fromHex(const json& value) {
    if (!value.is_string() || value.get_ref<const std::string&>().size() != 16)
        return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    std::uint64_t result = 0;
    // Parsing stops at the first character that is not a hexadecimal digit, so the end must be
    // compared too: "0x" in front would otherwise read as a plain 0.
    auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), result, 16);
    if (fault != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return result;
}

json corners(Vec2 min, Vec2 max) {
    return json::array({min.x, min.y, max.x, max.y});
}

// Every glyph's picture must lie inside the atlas: uv is checked to 0..1 on reading.
void readGlyphs(const json& list, MetricsReader& reader, FontMetrics& metrics) {
    if (!list.is_array()) {
        reader.fail("glyphs is not a list");
        return;
    }
    for (const json& entry : list) {
        if (!entry.is_object()) {
            reader.fail("a glyph is not an object");
            return;
        }
        const auto codepoint =
            static_cast<char32_t>(reader.integer(entry, "codepoint", 0, kLastCodepoint));
        GlyphMetrics glyph;
        glyph.advance = reader.number(entry, "advance");
        reader.corners(entry, "quad", -kLargestEms, kLargestEms, glyph.quadMin, glyph.quadMax);
        reader.corners(entry, "uv", 0.0, 1.0, glyph.uvMin, glyph.uvMax);
        // One test covers the four reads above. It must come before the insertion, since a faulty
        // code point was read as 0 and would be stored under that key.
        if (!reader.ok())
            return;
        // emplace leaves an existing entry alone and reports it, so a repeated code point is
        // refused instead of silently losing one of the two glyphs.
        if (!metrics.glyphs.emplace(codepoint, glyph).second) {
            reader.fail("code point " + std::to_string(codepoint) + " is listed twice");
            return;
        }
    }
}

// The decoder allocates the pixels itself, so unique_ptr needs its matching release function
// instead of delete.
struct FreeImage {
    void operator()(unsigned char* pixels) const { stbi_image_free(pixels); }
};

// The picture, which must be exactly width x height; decoded to one grey channel.
bool readPicture(std::span<const unsigned char> png, FontAtlas& atlas, std::string& error) {
    int width = 0, height = 0, channels = 0;
    // The decoder takes the length as an int, so a larger size is refused before the casts. This
    // call reads the picture's header without decoding the pixels.
    if (png.size() > INT_MAX || !stbi_info_from_memory(png.data(), static_cast<int>(png.size()),
                                                       &width, &height, &channels)) {
        error = "the picture is not a PNG";
        return false;
    }
    // Comparing before decoding bounds the work: the metrics allow at most 4096 a side, so the
    // grey result takes no more than 16 MiB.
    if (width != atlas.width || height != atlas.height) {
        error = "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
                ", the metrics say " + std::to_string(atlas.width) + " x " +
                std::to_string(atlas.height);
        return false;
    }
    // The final 1 asks for a single channel whatever the file holds, which makes the result width
    // * height bytes, the amount copied below.
    std::unique_ptr<unsigned char, FreeImage> pixels(stbi_load_from_memory(
        png.data(), static_cast<int>(png.size()), &width, &height, &channels, 1));
    if (pixels == nullptr) {
        error = std::string("the picture does not decode: ") + stbi_failure_reason();
        return false;
    }
    atlas.pixels.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(width) *
                                                         static_cast<std::size_t>(height));
    return true;
}

}  // namespace

// Only the last extension is replaced: "Label.ttf" gives "Label.atlas.png".
std::filesystem::path fontAtlasPictureFile(const std::filesystem::path& ttfFile) {
    return std::filesystem::path(ttfFile).replace_extension(".atlas.png");
}

std::filesystem::path fontAtlasMetricsFile(const std::filesystem::path& ttfFile) {
    return std::filesystem::path(ttfFile).replace_extension(".atlas.json");
}

// The exclusive-or comes before the multiplication, and the product wraps at 64 bits, as unsigned
// arithmetic does. Any change here would make the fingerprints in existing metrics files stop
// matching their fonts.
std::uint64_t fontFingerprint(std::span<const unsigned char> ttf) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char byte : ttf) {
        hash ^= byte;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::string fontAtlasMetricsJson(const FontAtlas& atlas, std::uint64_t fingerprint) {
    const FontMetrics& m = atlas.metrics;
    std::vector<char32_t> codepoints;
    for (const auto& [codepoint, glyph] : m.glyphs)
        codepoints.push_back(codepoint);
    // Sorting frees the text from the order in which the glyph container is walked.
    std::sort(codepoints.begin(), codepoints.end());
    // One line a field and one line a glyph, so that a change of the baking reads as a diff.
    const json header = {
        {"format", kFormat},        {"version", kVersion},
        {"font", hex(fingerprint)}, {"emPixels", static_cast<int>(kFontBakePixels)},
        {"padding", kFontPadding},  {"width", atlas.width},
        {"height", atlas.height},   {"ascent", m.ascent},
        {"descent", m.descent},     {"lineGap", m.lineGap},
        {"capHeight", m.capHeight}};
    std::string text = "{\n";
    // A json object keeps its names sorted, so the lines come out alphabetically, "ascent" first,
    // whatever the order above. Each can end in a comma because "glyphs" follows.
    for (const auto& [name, value] : header.items())
        text.append(" ").append(json(name).dump()).append(": ").append(value.dump()).append(",\n");
    text += " \"glyphs\": [";
    // The first separator has no comma and later ones do, so none trails the last glyph; an atlas
    // without glyphs still gives a valid empty list.
    const char* separator = "\n  ";
    for (char32_t codepoint : codepoints) {
        const GlyphMetrics& g = m.glyphs.at(codepoint);
        const json glyph = {{"codepoint", static_cast<std::uint32_t>(codepoint)},
                            {"advance", g.advance},
                            {"quad", corners(g.quadMin, g.quadMax)},
                            {"uv", corners(g.uvMin, g.uvMax)}};
        text.append(separator).append(glyph.dump());
        separator = ",\n  ";
    }
    return text + "\n ]\n}\n";
}

std::optional<PackagedFontAtlas> readFontAtlas(std::span<const unsigned char> png,
                                               std::string_view metricsJson, std::string& error) {
    error.clear();
    // The false turns parse exceptions off: malformed text gives a discarded value, tested next.
    const json file = json::parse(metricsJson.begin(), metricsJson.end(), nullptr, false);
    if (file.is_discarded() || !file.is_object()) {
        error = "the metrics are not a JSON object";
        return std::nullopt;
    }
    const auto format = file.find("format");
    if (format == file.end() || *format != kFormat) {
        error = "the metrics are not of a font atlas";
        return std::nullopt;
    }
    // The string is still empty here, since the checks above return as soon as they set it.
    MetricsReader reader(error);
    PackagedFontAtlas packaged;
    FontAtlas& atlas = packaged.atlas;
    // The result is dropped, as the read serves only as a test; the em size and padding below are
    // checked likewise, against the constants this program was built with.
    reader.integer(file, "version", kVersion, kVersion);
    if (const json* font = reader.field(file, "font")) {
        if (auto fingerprint = fromHex(*font))
            packaged.fontFingerprint = *fingerprint;
        else
            reader.fail("font is not a fingerprint of 16 hexadecimal digits");
    }
    reader.integer(file, "emPixels", static_cast<int>(kFontBakePixels),
                   static_cast<int>(kFontBakePixels));
    reader.integer(file, "padding", kFontPadding, kFontPadding);
    atlas.width = static_cast<int>(reader.integer(file, "width", 1, kLargestSide));
    atlas.height = static_cast<int>(reader.integer(file, "height", 1, kLargestSide));
    atlas.metrics.ascent = reader.number(file, "ascent");
    atlas.metrics.descent = reader.number(file, "descent");
    atlas.metrics.lineGap = reader.number(file, "lineGap");
    atlas.metrics.capHeight = reader.number(file, "capHeight");
    if (const json* glyphs = reader.field(file, "glyphs"))
        readGlyphs(*glyphs, reader, atlas.metrics);
    if (!reader.ok() || !readPicture(png, atlas, error))
        return std::nullopt;
    return packaged;
}

}  // namespace platform
