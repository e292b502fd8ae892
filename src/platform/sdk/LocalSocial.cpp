#include "platform/sdk/LocalSocial.hpp"

#include "platform/io/Log.hpp"

namespace platform {

// Finishes within the call: the flag is set before the callback runs, so the callback already sees
// isInitialized() as true.
void LocalSocial::init(std::function<void()> onInitialized, std::function<void(bool)>) {
    initialized_ = true;
    log_.write("social: initialised (local, no account)");
    if (onInitialized)
        onInitialized();
}

void LocalSocial::activateApp() {
    log_.write("social: would report the app's activation");
}

}  // namespace platform
