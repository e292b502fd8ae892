/*
 * Checks a requested link against a set that allow fills beforehand and passes the stored string,
 * not the caller's, to a replaceable launcher; a refusal or a failed launch leaves a log line.
 */
#include "platform/io/LinkOpener.hpp"

#include "platform/io/Log.hpp"
#include "platform/io/SystemBrowser.hpp"

namespace platform {

LinkOpener::LinkOpener(Log& log) : log_(log), launcher_(openInSystemBrowser) {}

void LinkOpener::allow(std::string url) {
    if (!url.starts_with("https://") || url.size() == std::string_view("https://").size()) {
        log_.write("refused to configure a link that is not an https:// address: " + url);
        return;
    }
    allowed_.insert(std::move(url));
}

void LinkOpener::recordInsteadOfOpening() {
    // The lambda keeps `this`, so the opener must outlive it; returning true makes open report
    // success.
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
