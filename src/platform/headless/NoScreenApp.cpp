#include <stdexcept>  // Required for: std::runtime_error

#include "platform/App.hpp"

namespace platform {

// A build without a window library: every run is headless.
struct App::Parts {};

App::App(Engine&, WindowOptions) {
    throw std::runtime_error("this build has no window");
}

App::~App() = default;

int App::run() {
    return 1;
}

void App::setBeforeTick(std::function<void()>) {}

bool App::screenshot(const std::filesystem::path&) {
    return false;
}

void App::setStateReport(std::function<std::string()>) {}

}  // namespace platform
