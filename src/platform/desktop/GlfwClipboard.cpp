/*
 * Puts shared text on the clipboard, through a string because GLFW needs null termination.
 */
#include "platform/desktop/GlfwClipboard.hpp"

#include <GLFW/glfw3.h>
#include <string>

namespace platform {

Clipboard::Way GlfwClipboard::share(std::string_view text) {
    glfwSetClipboardString(window_, std::string(text).c_str());
    return Way::Copied;
}

}  // namespace platform
