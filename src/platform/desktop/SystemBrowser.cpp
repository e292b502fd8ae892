#include "platform/io/SystemBrowser.hpp"

#include <spawn.h>     // Required for: posix_spawnp
#include <sys/wait.h>  // Required for: waitpid

#include <vector>  // Required for: std::vector, std::erase_if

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

}  // namespace

// Hands the address to the desktop's opener as a single argument; no shell is involved.
bool openInSystemBrowser(const std::string& url) {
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

}  // namespace platform
