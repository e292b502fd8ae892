// The level's interface against what lies under it, by the WCAG 2 contrast ratio: text reads
// on its plate at 4.5:1, and controls and read-out plates stand out at 3:1 from the board's
// backdrop and from every world's sky and ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "board/Palette.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Resources.hpp"
#include "race/WorldTuning.hpp"

namespace {

using platform::Color;
namespace palette = plumtrel::palette;

constexpr double kText = 4.5;     // text against its background
constexpr double kControl = 3.0;  // a control's edge, a plate's, against what is around it

// Relative luminance of an sRGB colour.
double luminance(Color c) {
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// A translucent colour as it shows over an opaque one.
Color over(Color top, Color under) {
    auto mix = [&](float a, float b) { return a * top.a + b * (1.0f - top.a); };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 1.0f};
}

double contrast(Color a, Color b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(InterfaceContrast, RatiosAreThoseOfTheStandard) {
    EXPECT_NEAR(contrast(Color::white(), Color::rgb8(0x000000)), 21.0, 1e-9);
    EXPECT_NEAR(contrast(Color::rgb8(0x777777), Color::white()), 4.48, 0.01);
    EXPECT_NEAR(contrast(Color::rgb8(0x336699), Color::rgb8(0x336699)), 1.0, 1e-9);
    // Half-transparent black over white is a mid grey.
    EXPECT_NEAR(luminance(over(Color::rgb8(0x000000, 128), Color::white())), 0.216, 0.01);
}

struct Pair {
    const char* what;
    Color front;  // the text or the control
    Color back;   // what it is drawn on
};

void expectAtLeast(double least, const Pair& pair) {
    const Color back = over(pair.back, palette::backdrop);
    const double ratio = contrast(over(pair.front, back), back);
    EXPECT_GE(ratio, least) << pair.what << ": " << ratio << ":1";
}

TEST(InterfaceContrast, EveryTextReadsOnItsPlate) {
    const Pair texts[] = {
        {"a tile's letter", palette::ink, palette::tile},
        {"a picked tile's letter", palette::ink, palette::picked},
        {"a tile's value", palette::white, palette::valuePlate},
        {"a coin badge's caption", palette::ink, palette::coin},
        {"a time badge's caption", palette::ink, palette::time},
        {"the word being built", palette::white, palette::bar},
        {"a word taken", palette::correct, palette::bar},
        {"a word refused", palette::wrong, palette::bar},
        {"the word's points and bonus", palette::buttonInk, palette::points},
        {"not a word", palette::refused, palette::backdrop},
        {"the multiplier", palette::white, palette::bar},
        {"the score", palette::white, palette::counter},
        {"the score's caption", palette::softWhite, palette::counter},
        {"the best score", palette::two, palette::counter},
        {"the coins", palette::coin, palette::counter},
        {"the coins' pop-up", palette::coin, palette::backdrop},
        {"CHECK", palette::buttonInk, palette::check},
        {"SHUFFLE", palette::buttonInk, palette::shuffle},
        {"BOOST", palette::white, palette::buttonInk},
        {"the read-outs over the sky", palette::white, palette::hudPlate},
        {"the clock's pop-up, on its plate", palette::white, palette::hudPlate},
    };
    for (const Pair& pair : texts)
        expectAtLeast(kText, pair);
}

TEST(InterfaceContrast, EveryControlStandsOutFromTheBoard) {
    const Pair controls[] = {
        {"a tile", palette::tile, palette::wheel},
        {"a picked tile", palette::picked, palette::wheel},
        {"the drag trail", palette::picked, palette::wheel},
        {"CHECK", palette::check, palette::wheel},
        {"SHUFFLE", palette::shuffle, palette::backdrop},
        {"BOOST's ring", palette::two, palette::backdrop},
        {"the word's points", palette::points, palette::bar},
        {"the clock's ring", palette::time, palette::hudPlate},
        {"the progress bar", palette::progress, palette::hudPlate},
    };
    for (const Pair& pair : controls)
        expectAtLeast(kControl, pair);
}

// The read-outs over the course (the level, the clock, the speed, the distance, the progress
// and the menu button) are dark plates with a light rim: one of the two stands out from
// every world's sky and every world's ground.
TEST(InterfaceContrast, TheReadOutsStandOutFromEveryWorldsSkyAndGround) {
    platform::Log log(false);
    const platform::Resources resources(platform::Resources::defaultRoot());
    const plumtrel::WorldTuning tuning = plumtrel::WorldTuning::load(resources, log);
    ASSERT_EQ(tuning.worlds.size(), plumtrel::WorldTuning::kWorldsOfTheLevels);
    for (std::size_t w = 0; w < tuning.worlds.size(); ++w) {
        const auto& world = tuning.worlds[w];
        for (const auto& [part, colour] : {std::pair{"sky", world.sky}, {"ground", world.ground}}) {
            const double ratio = std::max(contrast(over(palette::hudPlate, colour), colour),
                                          contrast(over(palette::rim, colour), colour));
            EXPECT_GE(ratio, kControl) << "world " << w + 1 << " " << part << ": " << ratio << ":1";
        }
    }
}

}  // namespace
