#include "platform/io/LinkOpener.hpp"

#include <spawn.h>     // Required for: posix_spawnp
#include <sys/wait.h>  // Required for: waitpid

#include <vector>  // Required for: std::vector, std::erase_if

#include "platform/io/Log.hpp"

extern char** environ;

namespace platform {
namespace {

// Browsers started for earlier links; collected once they have exited so that no finished
// child lingers, without ever waiting for one that is still running.
std::vector<pid_t>& launchedBrowsers() {
    static std::vector<pid_t> launched;
    return launched;
}

void collectFinishedBrowsers() {
    std::erase_if(launchedBrowsers(),
                  [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
}

// Hands the address to the desktop's opener as a single argument; no shell is involved.
bool openWithDesktop(const std::string& url) {
    collectFinishedBrowsers();
    std::string program = "xdg-open";
    std::string argument = url;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (::posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        return false;
    }
    launchedBrowsers().push_back(child);
    return true;
}

}  // namespace

LinkOpener::LinkOpener(Log& log) : log_(log), launcher_(openWithDesktop) {}

void LinkOpener::allow(std::string url) {
    if (!url.starts_with("https://") || url.size() == std::string_view("https://").size()) {
        log_.write("refused to configure a link that is not an https:// address: " + url);
        return;
    }
    allowed_.insert(std::move(url));
}

void LinkOpener::recordInsteadOfOpening() {
    launcher_ = [this](const std::string& url) {
        log_.write("would open " + url);
        return true;
    };
}

bool LinkOpener::open(std::string_view url) {
    const auto allowed = allowed_.find(url);
    if (allowed == allowed_.end()) {
        log_.write("refused to open a link that is not configured: " + std::string(url));
        return false;
    }
    if (!launcher_(*allowed)) {
        log_.write("could not open the link: " + *allowed);
        return false;
    }
    return true;
}

}  // namespace platform
