/*
 * Stands in for an attribution service with one log line per call, which differs only by whether
 * the key is empty.
 */
#include "platform/sdk/LocalAttribution.hpp"

#include "platform/io/Log.hpp"

namespace platform {

void LocalAttribution::connect(const std::string& key) {
    if (key.empty()) {
        log_.write("attribution: no key configured, nothing to connect");
        return;
    }
    log_.write("attribution: would connect the install (key configured, kept out of the log)");
}

}  // namespace platform
