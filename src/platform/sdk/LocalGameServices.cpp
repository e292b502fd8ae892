/*
 * Answers an activation with one log line and keeps no state.
 */
#include "platform/sdk/LocalGameServices.hpp"

#include "platform/io/Log.hpp"

namespace platform {

void LocalGameServices::activate() {
    log_.write("game services: would activate the platform (local, no sign-in)");
}

}  // namespace platform
