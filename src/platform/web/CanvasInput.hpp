#pragma once
#include <functional>
#include <utility>  // Required for: std::move

#include "platform/core/Input.hpp"  // Required for: PointerEvent::Kind, Vec2

namespace platform {

class Engine;

// The page's input for the engine: one finger at a time on the canvas (a second finger is
// ignored until the first lifts, and the browser's mouse events that would copy a tap are
// suppressed), the mouse on a desktop browser, and typed letters and the keys the game reads
// from the keyboard, and the page being hidden and shown. Each touch end, click or key press is
// also reported as the player's gesture: browsers let the page's sound start only in one.
class CanvasInput {
  public:
    explicit CanvasInput(Engine& engine);
    ~CanvasInput();
    CanvasInput(const CanvasInput&) = delete;
    CanvasInput& operator=(const CanvasInput&) = delete;

    // Called inside the event handler of each gesture that lets the page's sound start.
    void onGesture(std::function<void()> hook) { gesture_ = std::move(hook); }
    void gestured() const {
        if (gesture_)
            gesture_();
    }

    // The canvas's backing store and its size in CSS pixels, for turning event positions into
    // the engine's pixels (origin lower-left).
    void setCanvasSize(int pixelWidth, int pixelHeight, double cssWidth, double cssHeight);

    // Called by the browser's event callbacks.
    void touch(PointerEvent::Kind kind, int identifier, double cssX, double cssY);
    void touchCancelled(int identifier);
    void mouse(PointerEvent::Kind kind, double cssX, double cssY);
    void mouseReleasedAnywhere();
    // A key by its DOM name ("a", "Backspace", "Enter", ...); false when the game ignores it.
    bool key(const char* name, bool repeated);
    void pageHidden(bool hidden);  // the page was hidden or shown again

  private:
    Vec2 toPixels(double cssX, double cssY) const;
    void queue(PointerEvent::Kind kind, Vec2 where);

    Engine& engine_;      // receives the input
    int pixelWidth_ = 1;  // canvas backing store
    int pixelHeight_ = 1;
    double cssWidth_ = 1.0;  // canvas on the page
    double cssHeight_ = 1.0;
    int finger_ = -1;                // identifier of the touch that presses, -1 when none
    bool mouseHeld_ = false;         // the mouse's main button is down after a press on the canvas
    Vec2 last_;                      // where the pointer last was, for a release off the canvas
    std::function<void()> gesture_;  // told of the player's gestures
};

}  // namespace platform
