#pragma once
// The one place that knows where the coroutine support lives: GCC and newer libc++ ship
// <coroutine>, while the libc++ of Debian's emscripten only has <experimental/coroutine>.

#if __has_include(<coroutine>)
#include <coroutine>
namespace platform::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace platform::co
#else
#include <experimental/coroutine>
namespace platform::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace platform::co
#endif
