// The check of a font before baking: the packaged font passes it, and fonts cut short or with
// offsets and counts that point outside themselves are refused with a reason, never baked.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/TempFolder.hpp"
#include "platform/io/Resources.hpp"
#include "platform/render/FontAtlasBaker.hpp"
#include "platform/render/FontCheck.hpp"

namespace {

using testing_support::readBytes;

const std::string kFont =
    readBytes(platform::Resources::defaultRoot() / "fonts/Comfortaa-Bold.ttf");

std::span<const unsigned char> bytesOf(const std::string& text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// Reads four bytes with the highest first, as TrueType stores its numbers: 00 01 00 00 gives
// 65536. Without the cast, a byte above 0x7F could be sign-extended and overwrite the higher bits.
std::uint32_t u32At(const std::string& font, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(font[at + i]);
    return value;
}

// The counterpart of u32At: fills from the last byte backwards, so the value 1 in two bytes
// becomes 00 01. It overwrites in place and the font keeps its length.
void put(std::string& font, std::size_t at, std::uint64_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i, value >>= 8)
        font[at + static_cast<std::size_t>(i)] = static_cast<char>(value & 0xFF);
}

// Where the directory record of table `tag` starts.
std::size_t recordOf(const std::string& font, const char* tag) {
    // The table count is the two-byte number at offset 4. The records follow the 12-byte header,
    // 16 bytes each, so the third one starts at 44.
    const std::size_t tables =
        (static_cast<unsigned char>(font[4]) << 8) | static_cast<unsigned char>(font[5]);
    for (std::size_t i = 0; i < tables; ++i) {
        if (std::memcmp(font.data() + 12 + 16 * i, tag, 4) == 0)
            return 12 + 16 * i;
    }
    throw std::runtime_error(std::string("the packaged font has no ") + tag);
}

// A directory record holds the table's offset at byte 8 and its length at byte 12.
std::size_t tableOf(const std::string& font, const char* tag) {
    return u32At(font, recordOf(font, tag) + 8);
}

TEST(FontCheck, ThePackagedFontIsSoundAndMapsItsLetters) {
    const char32_t letters[] = {U'A', U'z', U' ', U'\u2026'};
    std::string why;
    const auto glyphs = platform::checkedGlyphs(bytesOf(kFont), letters, why);
    ASSERT_TRUE(glyphs) << why;
    // The glyphs come in the order of the letters, and glyph 0 is the one a font shows for
    // characters it lacks.
    EXPECT_NE((*glyphs)[0], 0);
    EXPECT_NE((*glyphs)[1], 0);
    EXPECT_NE((*glyphs)[0], (*glyphs)[1]);
}

TEST(FontCheck, DamagedFontsAreRefusedWithAReasonAndNeverBaked) {
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
        const char* reason;
    };
    // Cutting to 40 bytes leaves the header and the first record, which ends at 28, but splits the
    // second. Renaming maxp changes only its directory entry; the table's bytes stay.
    const Case cases[] = {
        {"cut to 1,000 bytes", [](std::string& f) { f.resize(1000); }, "outside the file"},
        {"cut to 20,000 bytes", [](std::string& f) { f.resize(20000); }, "outside the file"},
        {"cut inside its directory", [](std::string& f) { f.resize(40); }, "table directory"},
        {"empty", [](std::string& f) { f.clear(); }, "not a TrueType font"},
        {"text", [](std::string& f) { f = "not a font at all"; }, "not a TrueType font"},
        {"a directory of 65535 tables", [](std::string& f) { put(f, 4, 0xFFFF, 2); },
         "table directory"},
        {"glyf far outside",
         [](std::string& f) { put(f, recordOf(f, "glyf") + 8, 0xFFFFFF00u, 4); },
         "glyf table lies outside"},
        {"glyf at offset 0, as if missing",
         [](std::string& f) { put(f, recordOf(f, "glyf") + 8, 0, 4); }, "glyf table lies outside"},
        {"no maxp", [](std::string& f) { f.replace(recordOf(f, "maxp"), 4, "xxxx"); },
         "no maxp table"},
        {"an em of one unit", [](std::string& f) { put(f, tableOf(f, "head") + 18, 1, 2); },
         "units per em"},
        {"no horizontal metrics", [](std::string& f) { put(f, tableOf(f, "hhea") + 34, 0, 2); },
         "metrics counts"},
        {"glyph locations past the outlines",
         [](std::string& f) {
             const std::size_t loca = tableOf(f, "loca");
             const std::size_t length = u32At(f, recordOf(f, "loca") + 12);
             // The table keeps its place and length, so the directory still looks right and only
             // the glyph locations inside it are wrong.
             f.replace(loca, length, std::string(length, '\xFF'));
         },
         "lies outside its glyf table"},
        {"a character map far outside",
         [](std::string& f) {
             const std::size_t cmap = tableOf(f, "cmap");
             const std::size_t maps = (static_cast<unsigned char>(f[cmap + 2]) << 8) |
                                      static_cast<unsigned char>(f[cmap + 3]);
             // The map records are 8 bytes each from offset 4, with the map's own offset in the
             // last four bytes, so the first is at 8 and the second at 16. All are changed, or a
             // remaining good map could still be used.
             for (std::size_t i = 0; i < maps; ++i)
                 put(f, cmap + 4 + 8 * i + 4, 0x7FFFFFF0u, 4);
         },
         "no Unicode character map"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string font = kFont;
        c.damage(font);
        const char32_t letters[] = {U'A', U'H', U'g'};
        std::string why;
        EXPECT_FALSE(platform::checkedGlyphs(bytesOf(font), letters, why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        // Baking has to refuse the same bytes itself, without the caller having run the check
        // first.
        EXPECT_THROW(platform::bakeFontAtlas(bytesOf(font)), std::runtime_error);
    }
}

}  // namespace
