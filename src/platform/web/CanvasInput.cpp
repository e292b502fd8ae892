/*
 * Turns the browser's touch, mouse and key callbacks into events queued on the engine's Input. The
 * free functions unpack each browser event and call the CanvasInput passed as user data, which
 * decides whether the event counts. Touch and mouse share one pointer: while either presses, a new
 * press from the other is dropped, and moves and releases pass only for the press that was
 * accepted. Accepted positions go through toPixels() and queue(), which also remembers the last
 * one for releases that bring none of their own.
 */
#include "platform/web/CanvasInput.hpp"

#include <emscripten/html5.h>  // Required for: the touch, mouse and key callbacks

#include <cstring>  // Required for: std::strcmp, std::strlen

#include "platform/core/Engine.hpp"

namespace platform {
namespace {

constexpr const char* kCanvas = "#canvas";

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* user) {
    auto& input = *static_cast<CanvasInput*>(user);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& point = event->touches[i];
        // The list also holds fingers that are down but had no part in this event.
        if (!point.isChanged)
            continue;
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART:
                input.touch(PointerEvent::Kind::Down, point.identifier, point.targetX,
                            point.targetY);
                break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE:
                input.touch(PointerEvent::Kind::Move, point.identifier, point.targetX,
                            point.targetY);
                break;
            case EMSCRIPTEN_EVENT_TOUCHEND:
                input.touch(PointerEvent::Kind::Up, point.identifier, point.targetX, point.targetY);
                break;
            default:
                input.touchCancelled(point.identifier);
                break;
        }
    }
    // Once per event, however many fingers lifted, and after their releases are queued.
    if (type == EMSCRIPTEN_EVENT_TOUCHEND)
        input.gestured();
    return EM_TRUE;  // no scrolling, zooming or copied mouse events
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* user) {
    auto& input = *static_cast<CanvasInput*>(user);
    // Moves report button 0 and so pass; presses of the other buttons stop here.
    if (event->button != 0)
        return EM_FALSE;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN)
        input.mouse(PointerEvent::Kind::Down, event->targetX, event->targetY);
    else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE)
        input.mouse(PointerEvent::Kind::Move, event->targetX, event->targetY);
    return EM_TRUE;
}

// Registered on the window, so that a drag let go beside the canvas still ends.
EM_BOOL onMouseUp(int, const EmscriptenMouseEvent* event, void* user) {
    if (event->button != 0)
        return EM_FALSE;
    auto& input = *static_cast<CanvasInput*>(user);
    input.mouseReleasedAnywhere();
    input.gestured();
    return EM_FALSE;
}

EM_BOOL onKey(int, const EmscriptenKeyboardEvent* event, void* user) {
    auto& input = *static_cast<CanvasInput*>(user);
    input.gestured();
    // Returning true also keeps the browser from acting on the key; an ignored key stays with the
    // page.
    return input.key(event->key, event->repeat != 0) ? EM_TRUE : EM_FALSE;
}

// A hidden page is the browser's form of an app sent to the background: the ads pause with it.
EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* user) {
    static_cast<CanvasInput*>(user)->pageHidden(event->hidden != 0);
    return EM_FALSE;
}

}  // namespace

CanvasInput::CanvasInput(Engine& engine) : engine_(engine) {
    // The selector is resolved now, so the canvas must already be the final one: createContext()
    // in WebApp.cpp may replace it and runs before this constructor.
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onMouseUp);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, onVisibility);
}

void CanvasInput::pageHidden(bool hidden) {
    engine_.setApplicationPaused(hidden);
}

CanvasInput::~CanvasInput() {
    // The callbacks hold a bare pointer to this object, so they must go before it does. This
    // removes every listener registered through the html5 API, not just the ones set here.
    emscripten_html5_remove_all_event_listeners();
}

void CanvasInput::setCanvasSize(int pixelWidth, int pixelHeight, double cssWidth,
                                double cssHeight) {
    pixelWidth_ = pixelWidth;
    pixelHeight_ = pixelHeight;
    // A canvas without a size would otherwise make toPixels() divide by zero.
    cssWidth_ = cssWidth > 0.0 ? cssWidth : 1.0;
    cssHeight_ = cssHeight > 0.0 ? cssHeight : 1.0;
}

Vec2 CanvasInput::toPixels(double cssX, double cssY) const {
    float x = static_cast<float>(cssX * pixelWidth_ / cssWidth_);
    float y = static_cast<float>(cssY * pixelHeight_ / cssHeight_);
    // Page coordinates grow downwards, the engine's upwards. With 400 x 800 pixels shown at 200 x
    // 400 CSS pixels, the point (50, 100) scales to (100, 200) and becomes (100, 600).
    return {x, static_cast<float>(pixelHeight_) - y};
}

void CanvasInput::queue(PointerEvent::Kind kind, Vec2 where) {
    last_ = where;
    PointerEvent event;
    event.kind = kind;
    event.screen = where;
    engine_.input().queuePointer(event);
}

void CanvasInput::touch(PointerEvent::Kind kind, int identifier, double cssX, double cssY) {
    // A finger refused here is not taken up halfway: its moves and its lift fail the identifier
    // test below, and only a new press can make it the pointer.
    if (kind == PointerEvent::Kind::Down) {
        if (finger_ >= 0 || mouseHeld_)
            return;  // one touch at a time: later fingers wait for the first to lift
        finger_ = identifier;
    } else if (identifier != finger_) {
        return;
    }
    // Frees the pointer for the next press; the release itself is still queued below.
    if (kind == PointerEvent::Kind::Up)
        finger_ = -1;
    queue(kind, toPixels(cssX, cssY));
}

void CanvasInput::touchCancelled(int identifier) {
    if (identifier != finger_)
        return;
    finger_ = -1;
    // The engine sees a cancelled touch as an ordinary release at the last queued position, so no
    // press is left hanging.
    queue(PointerEvent::Kind::Up, last_);
}

void CanvasInput::mouse(PointerEvent::Kind kind, double cssX, double cssY) {
    if (kind == PointerEvent::Kind::Down) {
        if (finger_ >= 0 || mouseHeld_)
            return;
        mouseHeld_ = true;
    } else if (!mouseHeld_) {
        return;  // hovering
    }
    queue(kind, toPixels(cssX, cssY));
}

void CanvasInput::mouseReleasedAnywhere() {
    if (!mouseHeld_)
        return;
    mouseHeld_ = false;
    // The event came from the window, so its coordinates are not relative to the canvas; the last
    // position on it stands in.
    queue(PointerEvent::Kind::Up, last_);
}

bool CanvasInput::key(const char* name, bool repeated) {
    Input& input = engine_.input();
    if (std::strcmp(name, "Backspace") == 0) {
        // Held down it repeats like typing does.
        input.queueCharacter('\b');
        // The character repeats while held, but the key counts once per press.
        if (!repeated)
            input.queueKey(Key::Backspace);
        return true;
    }
    if (repeated)
        return false;
    // One byte means one ASCII character. Named keys such as "Shift" and letters outside ASCII,
    // which take several bytes in UTF-8, go past this block.
    if (std::strlen(name) == 1) {
        char c = name[0];
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            input.queueCharacter(c);
            // The key ignores case while the queued character keeps it: both 'c' and 'C' give 2,
            // hence Key::A + 2. The letters in Key must therefore be consecutive and in
            // alphabetical order.
            int letter = (c >= 'a' ? c - 'a' : c - 'A');
            input.queueKey(static_cast<Key>(static_cast<int>(Key::A) + letter));
            return true;
        }
        if (c == ' ') {
            input.queueKey(Key::Space);
            return true;
        }
        return false;
    }
    if (std::strcmp(name, "Escape") == 0) {
        input.queueKey(Key::Escape);
        return true;
    }
    if (std::strcmp(name, "Enter") == 0) {
        input.queueKey(Key::Enter);
        return true;
    }
    return false;
}

}  // namespace platform
