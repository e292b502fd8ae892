#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"

namespace platform {

// Managers of a scene register themselves in a static field. The first one to be created
// keeps the place; a second one of the same kind destroys its own object.
template <class T>
void claimInstance(T*& instance, T& self) {
    if (instance == nullptr) {
        instance = &self;
    } else if (instance != &self) {
        self.engine().destroy(self.object());
    }
}

// Clears the static field when the registered manager goes away.
template <class T>
void releaseInstance(T*& instance, const T& self) {
    if (instance == &self)
        instance = nullptr;
}

}  // namespace platform
