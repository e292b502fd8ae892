#pragma once
#include "platform/io/Clipboard.hpp"

struct GLFWwindow;

namespace platform {

// The desktop's system clipboard, through GLFW (which needs the window it belongs to).
class GlfwClipboard : public Clipboard {
  public:
    explicit GlfwClipboard(GLFWwindow* window) : window_(window) {}
    Way share(std::string_view text) override;

  private:
    GLFWwindow* window_;  // the game's window, which outlives the engine's use of this
};

}  // namespace platform
