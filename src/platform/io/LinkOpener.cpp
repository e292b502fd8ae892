#include "platform/io/LinkOpener.hpp"

#include "platform/io/Log.hpp"
#include "platform/io/SystemBrowser.hpp"

namespace platform {

LinkOpener::LinkOpener(Log& log) : log_(log), launcher_(openInSystemBrowser) {}

void LinkOpener::allow(std::string url) {
    allowed_.insert(std::move(url));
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
