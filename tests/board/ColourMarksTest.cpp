// The states of tiles and words (picked, valid, refused, doomed) told apart without colour:
// a simulation of the three colour blindnesses on the states' colours, and the marks the board
// shows with the colour marks on.
#include <gtest/gtest.h>

#include <algorithm>  // Required for: std::clamp
#include <array>
#include <cmath>
#include <iostream>
#include <string>

#include "BoardFixture.hpp"
#include "board/StateMarks.hpp"
#include "platform/core/AccessChoices.hpp"
#include "platform/io/Device.hpp"
#include "platform/ui/Layout.hpp"
#include "platform/world/Animator.hpp"

namespace board_testing {
namespace {

using plumtrel::kShownStates;
using plumtrel::ShownState;
using Rgb = std::array<double, 3>;
using Matrix = std::array<Rgb, 3>;

// Machado, Oliveira and Fernandes (2009), "A Physiologically-based Model for Simulation of
// Color Vision Deficiency", at severity 1.0: the full dichromacies, applied to linear sRGB.
struct Blindness {
    const char* name;
    Matrix matrix;
};
constexpr Blindness kBlindnesses[] = {
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
};

// Colours closer than this (CIE76 delta E in CIELAB, D65) are easily taken for each other at a
// glance in shapes as small as a tile's tint or a word's letters.
constexpr double kConfusable = 20.0;

double linear(float channel) {
    const double c = channel;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Rgb simulate(const Matrix& matrix, platform::Color colour) {
    const Rgb in{linear(colour.r), linear(colour.g), linear(colour.b)};
    Rgb out{};
    for (std::size_t row = 0; row < 3; ++row) {
        double sum = 0.0;
        for (std::size_t col = 0; col < 3; ++col)
            sum += matrix[row][col] * in[col];
        out[row] = std::clamp(sum, 0.0, 1.0);
    }
    return out;
}

Rgb lab(const Rgb& rgb) {
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

double deltaE(const Rgb& a, const Rgb& b) {
    const Rgb la = lab(a), lb = lab(b);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

TEST(ColourMarks, SimulationsKeepGreysGrey) {
    // Each row of a dichromacy matrix sums to one, so white and the greys stay as they are:
    // a mistyped coefficient shows here.
    for (const Blindness& blindness : kBlindnesses) {
        const Rgb grey = simulate(blindness.matrix, platform::Color{0.5f, 0.5f, 0.5f, 1.0f});
        for (double channel : grey)
            EXPECT_NEAR(channel, linear(0.5f), 1e-3) << blindness.name;
    }
}

TEST(ColourMarks, EveryPairOfStatesDiffersByItsMarkUnderEachColourBlindness) {
    std::string report;
    for (const Blindness& blindness : kBlindnesses) {
        for (std::size_t i = 0; i < std::size(kShownStates); ++i) {
            for (std::size_t j = i + 1; j < std::size(kShownStates); ++j) {
                const ShownState& a = kShownStates[i];
                const ShownState& b = kShownStates[j];
                const double apart = deltaE(simulate(blindness.matrix, a.colour),
                                            simulate(blindness.matrix, b.colour));
                if (apart < kConfusable) {
                    report += std::string(blindness.name) + ": " + a.name + " and " + b.name +
                              " (delta E " + std::to_string(std::lround(apart)) + ")\n";
                }
                EXPECT_NE(a.mark, b.mark) << a.name << " and " << b.name;
            }
        }
    }
    // What colour alone does not tell apart, and the marks have to.
    std::cout << "colour alone cannot tell apart:\n" << (report.empty() ? "nothing\n" : report);
    RecordProperty("confusedByColour", report);
}

class ColourMarksOnBoard : public BoardFixture, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        platform::setAccessChoice(harness.engine(), platform::AccessChoice::ColourMarks,
                                  GetParam());
        build();
        play();
    }
    WordBox& bar() { return parts->wordBox; }
};

// Each mark shows while its state lasts, and only with the colour marks on.
TEST_P(ColourMarksOnBoard, EachStateShowsItsMarkWhileItLasts) {
    const bool on = GetParam();
    lay("cat");
    hold({0, 1, 2});
    harness.frames(2);
    EXPECT_EQ(tile(0).pickedMark->activeSelf(), on);
    EXPECT_EQ(tile(2).pickedMark->activeSelf(), on);
    EXPECT_FALSE(tile(3).pickedMark->activeSelf());
    harness.release();
    harness.frames(1);
    EXPECT_EQ(bar().validMark->activeSelf(), on);
    EXPECT_FALSE(bar().refusedMark->activeSelf());
    harness.frames(kVerdictFrames);
    EXPECT_FALSE(bar().validMark->activeSelf());
    EXPECT_FALSE(tile(3).pickedMark->activeSelf());

    lay("cta");
    swipe({0, 1, 2});
    harness.frames(1);
    EXPECT_EQ(bar().refusedMark->activeSelf(), on);
    EXPECT_FALSE(bar().validMark->activeSelf());
    EXPECT_FALSE(tile(0).pickedMark->activeSelf());
    harness.frames(kVerdictFrames);
    EXPECT_FALSE(bar().refusedMark->activeSelf());

    tile(4).doomAnim();
    EXPECT_EQ(tile(4).doomMark->activeSelf(), on);
    tile(4).resetBoxes();
    EXPECT_FALSE(tile(4).doomMark->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, ColourMarksOnBoard, ::testing::Bool());

class AccessOnBoard : public BoardFixture {};

// The mark of the longest word the hand can make stays on the screen.
TEST_F(AccessOnBoard, TheMarkOfANineLetterWordStaysOnTheScreen) {
    platform::setAccessChoice(harness.engine(), platform::AccessChoice::ColourMarks, true);
    build();
    play();
    lay("bcdfghjkl");
    swipe(firstTiles(9));
    harness.frames(1);
    platform::Object& cross = *parts->wordBox.refusedMark;
    ASSERT_TRUE(cross.activeSelf());
    const platform::Screen& screen = harness.engine().screen();
    const platform::UiRect bounds = platform::layout::screenBounds(cross, screen);
    EXPECT_GE(bounds.min.x, 0.0f);
    EXPECT_LE(bounds.max.x, static_cast<float>(screen.width));
}

// A refused word neither knocks nor shakes the bar, a dooming tile does not shake, and the
// verdict still ends when it would have.
TEST_F(AccessOnBoard, RefusalsAndWarningsStayStillAndKeepTheirTime) {
    platform::setAccessChoice(harness.engine(), platform::AccessChoice::ReducedMotion, true);
    build();
    play();
    lay("cta");
    swipe({0, 1, 2});
    for (int frame = 0; frame < kVerdictFrames - 1; ++frame) {
        harness.frames(1);
        EXPECT_FLOAT_EQ(parts->wordBox.object().transform.localPosition.x, 0.0f) << frame;
        EXPECT_FLOAT_EQ(parts->wordBox.wordText->object().transform.localPosition.y, 0.0f);
    }
    EXPECT_FALSE(parts->wordBox.wordText->text.empty());
    harness.frames(2);
    EXPECT_TRUE(master().wordPartLetters.empty());

    tile(5).warning();
    EXPECT_FALSE(tile(5).whiteBox->get<platform::Animator>()->isPlaying(LetterBox::shakeClip));
}

TEST_F(AccessOnBoard, TheWordAndTheScoreAreAnnounced) {
    build();
    play();
    lay("cat");
    hold({0, 1});
    harness.frames(1);
    EXPECT_EQ(harness.engine().device().announcements().back(), "CA");
    harness.dragTo(tileName(2));
    harness.release();
    harness.frames(kVerdictFrames);
    const std::string said = harness.engine().device().announcements().back();
    EXPECT_EQ(said, "CAT, " + std::to_string(master().myScore) + " points, score " +
                        std::to_string(master().myScore));
}

}  // namespace
}  // namespace board_testing
