/*
 * Each show destroys the last picture's images, measures the object on the current screen and
 * draws the postcard at that size, clear at first so it can fade in. Hiding only fades the images,
 * which stay until the next show replaces them.
 */
#include "screens/side/ScreenBackdrop.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Layout.hpp"
#include "race/art/WorldPostcard.hpp"

namespace plumtrel {

void ScreenBackdrop::show(int worldIndex, float seconds) {
    for (platform::Image* image : drawn_)
        engine().destroy(image->object());
    const platform::Vec2 size = platform::layout::localRect(object(), engine().screen()).size();
    drawn_ = WorldPostcard::of(worldIndex).draw(object(), size);
    for (platform::Image* image : drawn_) {
        image->setAlpha(0.0f);
        engine().tweens().alpha(*image, 1.0f, seconds);
    }
}

void ScreenBackdrop::hide(float seconds) {
    for (platform::Image* image : drawn_)
        engine().tweens().alpha(*image, 0.0f, seconds);
}

}  // namespace plumtrel
