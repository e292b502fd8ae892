/*
 * Makes an arriving sign its child after destroying the first child it had, then removes the
 * sign's own second child if there is one.
 */
#include "race/course/SignpostScript.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/world/Collider.hpp"

namespace plumtrel {

void SignpostScript::onTriggerEnter(platform::Collider& other) {
    platform::Object& sign = other.object();
    if (!sign.compareTag("Sign"))
        return;
    // A sign already mounted may enter again and must not destroy itself.
    if (object().childCount() > 0 && &object().child(0) != &sign) {
        engine().destroy(object().child(0));
    }
    sign.setParent(&object());
    if (sign.childCount() > 1)
        engine().destroy(sign.child(1));
}

}  // namespace plumtrel
