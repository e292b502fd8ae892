/*
 * Plays the coin burst whenever a SkinBought event arrives: creation subscribes, and the handler
 * resets the coins to the centre and starts their tweens along with the punches. The same coins
 * serve every purchase, so each run first clears what the last one left.
 */
#include "screens/side/SkinPurchaseBurst.hpp"

#include <cmath>  // Required for: std::cos, std::sin

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Image.hpp"
#include "progress/ProgressEvents.hpp"

namespace plumtrel {

namespace {
constexpr float kTurn = 6.2831853f;
constexpr float kPunch = 0.25f;  // of the punched object's scale
}  // namespace

void SkinPurchaseBurst::created() {
    progressEvents.listen<SkinBought>(engine().events(), SkinBought::celebrationOrder,
                                      [this](const SkinBought&) { burst(); });
}

void SkinPurchaseBurst::burst() {
    ++bursts_;
    platform::Tweens& tweens = engine().tweens();
    const float count = static_cast<float>(coins.size());
    for (std::size_t i = 0; i < coins.size(); ++i) {
        platform::Image& coin = *coins[i];
        platform::Object& holder = coin.object();
        // Stopped before the reset, or a burst still running would go on moving the holder.
        tweens.stopTarget(&holder);
        holder.setAnchoredPosition({});
        holder.transform.localScale = platform::Vec3::one();
        coin.setAlpha(1.0f);
        // With 12 coins, coin 3 points a quarter turn round and, being odd, flies 231 of the
        // default 330 units. An empty list never reaches this division.
        const float angle = kTurn * static_cast<float>(i) / count;
        // Every other coin flies a little less far, so that the burst is not one ring.
        const float distance = reach * (i % 2 == 0 ? 1.0f : 0.7f);
        tweens.moveAnchored(holder, {std::cos(angle) * distance, std::sin(angle) * distance},
                            seconds);
        tweens.scale(holder, platform::Vec3::one() * 0.4f, seconds);
        tweens.alpha(coin, 0.0f, seconds);
    }
    // Each punch is a quarter of the object's current scale.
    for (platform::Object* punched : {purse, turntable}) {
        if (punched != nullptr)
            tweens.punchScale(*punched, punched->transform.localScale * kPunch, seconds);
    }
}

}  // namespace plumtrel
