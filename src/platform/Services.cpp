/*
 * Keeps the process's one set of service pointers, null until installed.
 */
#include "platform/Services.hpp"

namespace platform {
namespace {
Services installed;
}

Services& services() {
    return installed;
}
void installServices(const Services& s) {
    installed = s;
}

}  // namespace platform
