#include "platform/web/BrowserDevice.hpp"

#include <emscripten.h>  // Required for: EM_JS

#include <string>

namespace {

// Milliseconds on and off: one short pulse, or two.
EM_JS(void, vibrateInBrowser, (int twice), {
    if (navigator.vibrate)
        navigator.vibrate(twice ? [ 30, 70, 30 ] : 30);
});

// The lock is kept on Module between calls; `asking` covers the wait for the browser's answer,
// after which a lock that is no longer wanted is let go at once.
EM_JS(void, keepScreenAwakeInBrowser, (int awake), {
    var state = Module.plumtrelWakeLock;
    if (!state) {
        state = Module.plumtrelWakeLock = {wanted : false, lock : null, asking : false};
        state.ask = function() {
            if (!state.wanted || state.lock || state.asking || !navigator.wakeLock ||
                document.hidden)
                return;
            state.asking = true;
            navigator.wakeLock.request('screen').then(
                function(lock) {
                    state.asking = false;
                    state.lock = lock;
                    lock.addEventListener(
                        'release', function() { state.lock = null; });
                    if (!state.wanted)
                        lock.release();
                },
                function(error) {
                    state.asking = false;
                    console.warn('plumtrel: the screen may dim during play:', error.message);
                });
        };
        document.addEventListener('visibilitychange', state.ask);
    }
    state.wanted = awake != 0;
    if (state.wanted)
        state.ask();
    else if (state.lock)
        state.lock.release();
});

EM_JS(int, prefersReducedMotionInBrowser, (), {
    return window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches ? 1
                                                                                              : 0;
});

// The same text twice in a row is still read again: the region is emptied first.
EM_JS(void, announceInBrowser, (const char* text), {
    var region = document.getElementById('live');
    if (!region)
        return;
    region.textContent = "";
    region.textContent = UTF8ToString(text);
});

}  // namespace

namespace platform {

bool BrowserDevice::prefersReducedMotion() const {
    return prefersReducedMotionInBrowser() != 0;
}

void BrowserDevice::announced(std::string_view text) {
    announceInBrowser(std::string(text).c_str());
}

void BrowserDevice::vibrate(Buzz buzz) {
    vibrateInBrowser(buzz == Buzz::refused ? 1 : 0);
}

void BrowserDevice::screenAwakeChanged(bool awake) {
    keepScreenAwakeInBrowser(awake ? 1 : 0);
}

}  // namespace platform
