#pragma once
#include <string>

namespace platform {

// Opens an address outside the game: the desktop's opener (src/platform/desktop/), or a new
// tab beside the page (src/platform/web/). Returns false when it could not be handed over.
// LinkOpener checks the address against the configured ones before it comes here.
bool openInSystemBrowser(const std::string& url);

}  // namespace platform
