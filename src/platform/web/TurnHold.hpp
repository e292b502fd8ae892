#pragma once
// Plain C++ (no emscripten), so that the native tests can check it.
#include "platform/core/Covers.hpp"

namespace platform {

// Holds the game still while the page's window is a phone on its side. The interface keeps to
// a 9:16 column as tall as the screen, so a window wider than tall and shorter than the
// narrowest phone the layout is made for (320 x 568 CSS pixels) would shrink the letters past
// reading and the tiles past a finger. The page then asks the player to turn the phone upright
// and the game waits under a cover of its own ("turn" in the scripted dump) until the window
// is upright or tall enough again. A tablet or a desktop window on its side is tall enough and
// plays across the whole screen.
class TurnHold {
  public:
    static constexpr double kNarrowestColumn = 320.0;  // CSS pixels: a 320 x 568 phone
    static constexpr double kColumnAspect = 9.0 / 16.0;

    // Whether a window of `width` x `height` CSS pixels asks to be turned upright.
    static bool asksToTurn(double width, double height) {
        return width > height && height * kColumnAspect < kNarrowestColumn;
    }

    explicit TurnHold(Covers& covers) : covers_(covers) {}
    ~TurnHold() { covers_.close(cover_); }
    TurnHold(const TurnHold&) = delete;
    TurnHold& operator=(const TurnHold&) = delete;

    // The window's size in CSS pixels, every frame: whether the hold began or ended with it.
    bool windowIs(double width, double height) {
        const bool turn = asksToTurn(width, height);
        if (turn == holding())
            return false;
        if (turn) {
            // The back key does nothing while the game is out of sight, not even to a cover
            // under this one.
            cover_ = covers_.open({"turn", {}, [] {}});
        } else {
            covers_.close(cover_);
            cover_ = 0;
        }
        return true;
    }
    bool holding() const { return cover_ != 0; }

  private:
    Covers& covers_;
    Covers::Id cover_ = 0;  // 0 while the window is upright
};

}  // namespace platform
