#pragma once
#include <functional>  // Required for: std::function

#include "platform/core/Component.hpp"

namespace platform {

class Image;
class Object;
class Text;

// A house advertisement on screen: an interstitial whose close button appears after its
// delay, or a rewarded video whose bar fills over its length, after which it stays for a
// moment and closes by itself. It keeps its own clock on engine time (the game stands still
// under it) and stops that clock while the app is paused.
class AdCard : public Behaviour<AdCard> {
  public:
    enum class Kind { Interstitial, Rewarded };

    Kind kind = Kind::Interstitial;
    double length = 3.0;              // until it can close, or the video's length
    double linger = 1.0;              // a watched video's seconds on screen afterwards
    Object* closeButton = nullptr;    // hidden until an interstitial can close
    Image* progress = nullptr;        // a video's bar, filled as it plays
    Text* countdown = nullptr;        // the whole seconds left
    std::function<void()> onWatched;  // a video has run to its end
    std::function<void()> onClose;    // the card is closing (after onWatched)
    bool paused = false;              // the app is in the background

    double secondsLeft() const;  // until it can close, or until the video ends
    bool closable() const { return kind == Kind::Rewarded || reached(length); }
    // The close button or the back key: an interstitial closes once it can, a video at any
    // time (early: not watched).
    void close();

    void start() override;
    void update() override;

  private:
    bool reached(double seconds) const;  // the card has been on screen that long
    void show();
    void finishVideo();

    double elapsed_ = 0.0;  // engine seconds on screen, not counting pauses
    bool watched_ = false;  // the video ran to its end
    bool closed_ = false;   // close() has run
};

}  // namespace platform
