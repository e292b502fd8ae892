#pragma once

namespace platform {

// Whether this build can start a thread at all: the page is built without emscripten's
// threads, where trying to start one can only fail.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kBuildHasThreads = false;
#else
inline constexpr bool kBuildHasThreads = true;
#endif

}  // namespace platform
