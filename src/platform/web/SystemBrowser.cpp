#include "platform/io/SystemBrowser.hpp"

#include <emscripten.h>  // Required for: EM_ASM

namespace platform {

// A new tab that cannot reach back into the game's page. With "noopener" the browser gives
// no handle to the tab, so a blocked pop-up cannot be told from an opened one.
bool openInSystemBrowser(const std::string& url) {
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener,noreferrer'); }, url.c_str());
    return true;
}

}  // namespace platform
