#pragma once

namespace platform {

class Engine;

// Quits the application where an application can quit itself: the window closes, or the
// headless run ends, after the current frame. A page in the browser stays open: the call
// does nothing there.
void quitApplication(Engine& engine);

}  // namespace platform
