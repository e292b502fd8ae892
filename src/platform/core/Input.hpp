#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/core/Math.hpp"

namespace platform {

class Object;

// Keys the game reads directly (development keys, the back key, editing keys).
enum class Key {
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Space,
    Backspace,
    Escape,
    Enter,
};

// A press, drag or release at a point of the screen, in pixels with the origin at the
// lower-left corner and y going up.
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Down;
    Vec2 screen;             // where the pointer is
    int pointer = 0;         // which finger or mouse button
    Object* over = nullptr;  // routed events: the pressable object under the pointer
};

// Input of the current frame. Backends (window, browser, test harness, script) queue what
// happened since the last frame; the engine makes it current at the start of the frame and
// routes the pointer events to the objects under the pointer.
class Input {
  public:
    // Queued by backends between frames.
    void queuePointer(PointerEvent event);
    void queueCharacter(char character);  // 'a'..'z', 'A'..'Z', '\b' for backspace, ...
    void queueKey(Key key);

    // Read during the frame.
    const std::string& typed() const { return typed_; }  // characters typed since last frame
    bool keyPressed(Key key) const { return keys_.count(key) != 0; }  // went down this frame
    bool backPressed() const { return keyPressed(Key::Escape); }      // the device back key
    // The desktop testing keys (G, H, T, P, O, ...) answer only when switched on: otherwise a
    // player typing a word with an "o" in it would hide the tiles.
    bool developmentKeyPressed(Key key) const { return developmentKeys_ && keyPressed(key); }
    void setDevelopmentKeys(bool enabled) { developmentKeys_ = enabled; }
    bool developmentKeysEnabled() const { return developmentKeys_; }
    const std::vector<PointerEvent>& pointerEvents() const { return pointer_; }
    bool pointerHeld() const { return held_; }
    Vec2 pointerPosition() const { return position_; }
    // With multi-touch off (the game's setting) a second finger is ignored while one is down.
    bool multiTouch() const { return multiTouch_; }
    void setMultiTouch(bool enabled) { multiTouch_ = enabled; }

    // Called by the engine.
    void beginFrame();
    // Takes this frame's typed characters and keys away from the game (a cover has them).
    void takeKeys();

  private:
    std::string queuedTyped_;  // typed since the last frame began
    std::set<Key> queuedKeys_;
    std::vector<PointerEvent> queuedPointer_;
    std::string typed_;  // this frame's
    std::set<Key> keys_;
    std::vector<PointerEvent> pointer_;
    bool held_ = false;     // a press is in progress
    int heldPointer_ = -1;  // the finger of that press
    Vec2 position_;         // last known pointer position
    bool multiTouch_ = false;
    bool developmentKeys_ = false;  // the testing keys answer
};

}  // namespace platform
