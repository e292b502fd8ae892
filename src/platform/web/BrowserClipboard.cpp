#include "platform/web/BrowserClipboard.hpp"

#include <emscripten.h>  // Required for: EM_JS
#include <string>

namespace {

// 1 when the share sheet was asked, 0 when the text went to the clipboard.
EM_JS(int, shareInBrowser, (const char* text), {
    var shared = UTF8ToString(text);
    if (navigator.share) {
        navigator.share({text : shared}).catch(function(error) {
            if (error.name != 'AbortError')
                console.log('[plumtrel] sharing failed:', error.message);
        });
        return 1;
    }
    if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(shared).catch(
            function(error) { console.log('[plumtrel] copying failed:', error.message); });
    }
    return 0;
});

}  // namespace

namespace platform {

Clipboard::Way BrowserClipboard::share(std::string_view text) {
    return shareInBrowser(std::string(text).c_str()) != 0 ? Way::ShareSheet : Way::Copied;
}

}  // namespace platform
