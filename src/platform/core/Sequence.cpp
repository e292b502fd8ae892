/*
 * Destroys a coroutine that no scheduler took; release() empties the handle, so a started one is
 * left to its scheduler.
 */
#include "platform/core/Sequence.hpp"

#include "platform/core/Scheduler.hpp"
#include "platform/core/Time.hpp"

namespace platform {

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_)
        handle_.destroy();
}

}  // namespace platform
