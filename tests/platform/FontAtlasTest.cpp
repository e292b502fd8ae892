// The font's packaged distance-field atlas: that it is what baking gives, the damaged forms
// the reader refuses, and the loader's fall-back to baking at start.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/TempFolder.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Resources.hpp"
#include "platform/render/FontAtlasBaker.hpp"
#include "platform/render/FontAtlasFile.hpp"
#include "platform/render/FontAtlasLoader.hpp"

namespace {

using nlohmann::json;
using testing_support::readBytes;
using testing_support::TempFolder;
using testing_support::writeBytes;

const std::filesystem::path kFont = platform::Resources::defaultRoot() / "fonts/Comfortaa-Bold.ttf";

// A view, not a copy: the text has to outlive the span, so callers pass strings that live at least
// as long as the call.
std::span<const unsigned char> bytesOf(const std::string& text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// Compares the numbers exactly, without a tolerance, because a packaged atlas has to equal a fresh
// bake. Equal glyph counts together with every expected code point being present mean that both
// hold the same set. A failed ASSERT leaves only this helper, and the calling test goes on.
void expectSameAtlas(const platform::FontAtlas& actual, const platform::FontAtlas& expected) {
    EXPECT_EQ(actual.width, expected.width);
    EXPECT_EQ(actual.height, expected.height);
    // Compared inside EXPECT_TRUE, so a mismatch does not print the whole picture.
    EXPECT_TRUE(actual.pixels == expected.pixels);
    const platform::FontMetrics &a = actual.metrics, &e = expected.metrics;
    EXPECT_EQ(a.ascent, e.ascent);
    EXPECT_EQ(a.descent, e.descent);
    EXPECT_EQ(a.lineGap, e.lineGap);
    EXPECT_EQ(a.capHeight, e.capHeight);
    ASSERT_EQ(a.glyphs.size(), e.glyphs.size());
    for (const auto& [codepoint, glyph] : e.glyphs) {
        SCOPED_TRACE(static_cast<unsigned>(codepoint));
        ASSERT_TRUE(a.glyphs.contains(codepoint));
        const platform::GlyphMetrics& other = a.glyphs.at(codepoint);
        EXPECT_EQ(other.advance, glyph.advance);
        EXPECT_EQ(other.quadMin, glyph.quadMin);
        EXPECT_EQ(other.quadMax, glyph.quadMax);
        EXPECT_EQ(other.uvMin, glyph.uvMin);
        EXPECT_EQ(other.uvMax, glyph.uvMax);
    }
}

// Holds the packaged font and both atlas files as bytes, read anew for each test. The fixture has
// the same name as platform::FontAtlas, so the tests write the prefix when they mean the atlas
// type.
class FontAtlas : public ::testing::Test {
  protected:
    const std::string ttf = readBytes(kFont);
    const std::string png = readBytes(platform::fontAtlasPictureFile(kFont));
    const std::string metrics = readBytes(platform::fontAtlasMetricsFile(kFont));
};

TEST_F(FontAtlas, PackagedAtlasReadsBackAsWhatBakingTheFontGives) {
    std::string error;
    auto packaged = platform::readFontAtlas(bytesOf(png), metrics, error);
    ASSERT_TRUE(packaged) << error;
    // The fingerprint ties the atlas to the exact font bytes, so changing the font without
    // packaging a new atlas fails here.
    EXPECT_EQ(packaged->fontFingerprint, platform::fontFingerprint(bytesOf(ttf)));
    const platform::FontAtlas baked = platform::bakeFontAtlas(bytesOf(ttf));
    expectSameAtlas(packaged->atlas, baked);
    EXPECT_TRUE(baked.metrics.glyphs.contains(U'?'));  // what unknown characters show
}

// Each case damages one thing in otherwise good metrics and keeps the good picture, so the reason
// found in the error belongs to that damage.
TEST_F(FontAtlas, DamagedMetricsAreRefusedWithTheReason) {
    struct Case {
        const char* what;
        std::function<void(json&)> damage;
        const char* reason;
    };
    // Several values sit just past a limit: 0x110000 is one above the last Unicode code point, and
    // erasing one of a quad's four numbers leaves three. The fingerprint starting with zz has the
    // full 16 characters, so its digits are what is refused, not its length. A height of 256 is a
    // fair number in itself and fails only against the size of the picture.
    const Case cases[] = {
        {"another format", [](json& m) { m["format"] = "sprite sheet"; }, "not of a font atlas"},
        {"a newer version", [](json& m) { m["version"] = 2; }, "version"},
        {"no glyphs", [](json& m) { m.erase("glyphs"); }, "no glyphs"},
        {"glyphs not a list", [](json& m) { m["glyphs"] = 3; }, "glyphs is not a list"},
        {"baked at another size", [](json& m) { m["emPixels"] = 64; }, "emPixels"},
        {"another padding", [](json& m) { m["padding"] = 8; }, "padding"},
        {"a width of 0", [](json& m) { m["width"] = 0; }, "width"},
        {"a huge height", [](json& m) { m["height"] = 1 << 20; }, "height"},
        {"a height not whole", [](json& m) { m["height"] = 512.5; }, "height"},
        {"a fingerprint too short", [](json& m) { m["font"] = "12ab"; }, "fingerprint"},
        {"a fingerprint not hexadecimal", [](json& m) { m["font"] = "zz97fc544485e753"; },
         "fingerprint"},
        {"an ascent that is text", [](json& m) { m["ascent"] = "high"; }, "ascent"},
        {"a glyph outside the picture", [](json& m) { m["glyphs"][5]["uv"][2] = 1.5; }, "uv"},
        {"a quad of three numbers", [](json& m) { m["glyphs"][5]["quad"].erase(0); }, "quad"},
        {"a code point past Unicode", [](json& m) { m["glyphs"][5]["codepoint"] = 0x110000; },
         "codepoint"},
        {"a code point twice",
         [](json& m) { m["glyphs"][6]["codepoint"] = m["glyphs"][5]["codepoint"]; },
         "listed twice"},
        {"a glyph without advance", [](json& m) { m["glyphs"][5].erase("advance"); }, "no advance"},
        {"a glyph that is a number", [](json& m) { m["glyphs"][5] = 7; }, "not an object"},
        {"a picture of another size", [](json& m) { m["height"] = 256; }, "1024 x 256"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Parsed afresh for each case, so that one damage does not carry over into the next.
        json damaged = json::parse(metrics);
        c.damage(damaged);
        std::string error;
        EXPECT_FALSE(platform::readFontAtlas(bytesOf(png), damaged.dump(), error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST_F(FontAtlas, DamagedFilesAreRefusedWithTheReason) {
    struct Case {
        const char* what;
        std::string picture;
        std::string metricsText;
        const char* reason;
    };
    // The list is valid JSON and is refused for not being an object. Half a PNG still begins with
    // the PNG signature, so it gets past that check and fails later, in decoding.
    const Case cases[] = {
        {"metrics cut short", png, metrics.substr(0, metrics.size() / 2), "not a JSON object"},
        {"metrics a list", png, "[1, 2]", "not a JSON object"},
        {"no metrics", png, "", "not a JSON object"},
        {"a picture that is text", "not a picture", metrics, "not a PNG"},
        {"no picture", "", metrics, "not a PNG"},
        {"a picture cut short", png.substr(0, png.size() / 2), metrics, "does not decode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(platform::readFontAtlas(bytesOf(c.picture), c.metricsText, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Works on a copy of the font in a temporary folder. SetUp writes the font alone, so a test starts
// without an atlas and adds the picture and metrics it needs beside the font.
class FontAtlasLoader : public FontAtlas {
  protected:
    TempFolder temp;
    // Built from temp, so it has to stay declared after it: members are initialised in the order
    // of their declaration.
    const std::filesystem::path font = temp.path() / "Comfortaa-Bold.ttf";
    platform::Log log{false};

    void SetUp() override { writeBytes(font, ttf); }
    bool logged(const std::string& part) const {
        for (const std::string& line : log.lines()) {
            if (line.find(part) != std::string::npos)
                return true;
        }
        return false;
    }
};

TEST_F(FontAtlasLoader, LoadsThePackagedAtlasWithoutALogLine) {
    writeBytes(platform::fontAtlasPictureFile(font), png);
    writeBytes(platform::fontAtlasMetricsFile(font), metrics);
    const platform::FontAtlas atlas = platform::loadFontAtlas(font, log);
    EXPECT_EQ(atlas.width, 1024);
    EXPECT_FALSE(atlas.metrics.glyphs.empty());
    // The empty log is what shows that the packaged atlas was used: a fall-back to baking gives
    // the same atlas but writes a line.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(FontAtlasLoader, BakesAtStartWhenThePackagedAtlasIsMissingDamagedOrOfAnotherFont) {
    const platform::FontAtlas baked = platform::bakeFontAtlas(bytesOf(ttf));
    struct Case {
        const char* what;
        std::function<void()> prepare;
        const char* logged;
    };
    // The first case leaves out the picture and the second cuts the metrics short. The third is
    // well formed and differs only in its fingerprint, so it is refused for not matching the font
    // beside it rather than for damage.
    const Case cases[] = {
        {"no picture", [&] { writeBytes(platform::fontAtlasMetricsFile(font), metrics); },
         "cannot read"},
        {"damaged metrics",
         [&] {
             writeBytes(platform::fontAtlasPictureFile(font), png);
             writeBytes(platform::fontAtlasMetricsFile(font), "{\"format\":");
         },
         "damaged Comfortaa-Bold.atlas"},
        {"another font's atlas",
         [&] {
             json other = json::parse(metrics);
             other["font"] = "0123456789abcdef";
             writeBytes(platform::fontAtlasPictureFile(font), png);
             writeBytes(platform::fontAtlasMetricsFile(font), other.dump());
         },
         "made from another font file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears away the files of the case before. In the first round there are none, which is
        // fine because remove reports a missing file by returning false, not by throwing.
        std::filesystem::remove(platform::fontAtlasPictureFile(font));
        std::filesystem::remove(platform::fontAtlasMetricsFile(font));
        log.clear();
        c.prepare();
        expectSameAtlas(platform::loadFontAtlas(font, log), baked);
        EXPECT_TRUE(logged(c.logged));
        EXPECT_TRUE(logged("baking it at start"));
    }
}

// No atlas lies beside the font here, so the loader has nothing to fall back on in either case.
TEST_F(FontAtlasLoader, AFontThatCannotBeReadOrIsNoFontThrows) {
    EXPECT_THROW(platform::loadFontAtlas(temp.path() / "missing.ttf", log), std::runtime_error);
    writeBytes(font, "not a font at all");
    EXPECT_THROW(platform::loadFontAtlas(font, log), std::runtime_error);
}

TEST_F(FontAtlasLoader, ADamagedFontFallsBackOnThePackagedAtlas) {
    writeBytes(platform::fontAtlasPictureFile(font), png);
    writeBytes(platform::fontAtlasMetricsFile(font), metrics);
    // Loaded while the font is still whole, as the atlas that the damaged fonts have to give as
    // well.
    const platform::FontAtlas packaged = platform::loadFontAtlas(font, log);
    // The cut font no longer has the bytes the atlas was made from, yet the atlas is used: a font
    // that cannot be baked leaves no better choice, and the log says so.
    for (const std::size_t cut : {std::size_t{1000}, std::size_t{20000}}) {
        SCOPED_TRACE(cut);
        log.clear();
        writeBytes(font, ttf.substr(0, cut));
        expectSameAtlas(platform::loadFontAtlas(font, log), packaged);
        EXPECT_TRUE(logged("using the packaged atlas"));
    }
    // Taking away the picture alone is enough to make the atlas unusable, although the metrics are
    // still there.
    std::filesystem::remove(platform::fontAtlasPictureFile(font));
    writeBytes(font, ttf.substr(0, 20000));
    // Caught by hand instead of with EXPECT_THROW so that the message can be checked; ADD_FAILURE
    // reports the case where nothing is thrown.
    try {
        platform::loadFontAtlas(font, log);
        ADD_FAILURE() << "a cut font without an atlas was baked";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("no packaged atlas"), std::string::npos);
    }
}

// As on the web page, which ships the atlas without the font: the atlas is taken unchecked, and
// when it cannot be, the error says why the font was wanted.
TEST_F(FontAtlasLoader, WithoutTheFontFileThePackagedAtlasIsTakenAsItIs) {
    std::filesystem::remove(font);
    json other = json::parse(metrics);
    // The same foreign fingerprint that leads to baking when the font is present. Without the font
    // there is nothing to compare it with, so the atlas loads and no line is logged.
    other["font"] = "0123456789abcdef";
    writeBytes(platform::fontAtlasPictureFile(font), png);
    writeBytes(platform::fontAtlasMetricsFile(font), other.dump());
    const platform::FontAtlas atlas = platform::loadFontAtlas(font, log);
    EXPECT_EQ(atlas.width, 1024);
    EXPECT_FALSE(atlas.metrics.glyphs.empty());
    EXPECT_TRUE(log.lines().empty());

    writeBytes(platform::fontAtlasMetricsFile(font), "{\"format\":");
    try {
        platform::loadFontAtlas(font, log);
        ADD_FAILURE() << "a damaged atlas without its font was taken";
    } catch (const std::runtime_error& error) {
        // The message has to name both causes, the font that could not be read and the atlas that
        // could not replace it.
        EXPECT_NE(std::string(error.what()).find("cannot read font"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("damaged Comfortaa-Bold.atlas"), std::string::npos)
            << error.what();
    }
}

}  // namespace
