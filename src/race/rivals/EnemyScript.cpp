/*
 * Flies a rival bird by pushing its physics body once in a while and letting drag slow it in
 * between. startMoving cruises with a flap every few seconds, flyRace flaps each second to follow
 * a rising speed, and both use birdBoost for the wing animation and the drag. Both clear stopAll
 * when they start and look at it between their one-second waits, so a stop can take up to a second
 * to show.
 */
#include "race/rivals/EnemyScript.hpp"

#include <algorithm>  // Required for: std::max, std::min
#include <cmath>      // Required for: std::exp

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/io/Random.hpp"
#include "platform/world/Animator.hpp"
#include "platform/world/Rigidbody.hpp"

namespace plumtrel {

using platform::Vec3;

platform::Sequence EnemyScript::startMoving(float baseSpeed, int burstAmount, int cooldown) {
    stopAll = false;
    const float speed = baseSpeed + engine().random().range(-0.5f, 0.5f);
    if (auto* rb = object().get<platform::Rigidbody>())
        rb->velocity = Vec3::forward() * speed;
    int counter = cooldown;
    // A negative cooldown leaves the bird coasting at its first speed, without flaps.
    if (counter < 0)
        co_return;
    while (true) {
        co_await platform::wait(1.0);
        auto* rb = object().get<platform::Rigidbody>();
        if (stopAll) {
            if (rb != nullptr)
                rb->velocity = {};
            co_return;
        }
        // A cooldown of 2 counts down for two seconds and flaps on the third; meanwhile the drag
        // bleeds from 0.5 to 0.4 and 0.3.
        if (counter != 0) {
            counter -= 1;
            if (rb != nullptr && rb->drag > 0.0f)
                rb->drag = std::max(0.0f, rb->drag - kDragBleed);
        } else {
            birdBoost(burstAmount);
            counter = cooldown;
        }
    }
}

platform::Sequence EnemyScript::flyRace(float startSpeed, float endSpeed, float seconds) {
    stopAll = false;
    auto* rb = object().get<platform::Rigidbody>();
    if (rb == nullptr)
        co_return;
    rb->drag = 0.0f;
    rb->velocity = Vec3::forward() * startSpeed;
    // No time left means no rise, and the flight holds endSpeed from its first flap.
    const float rise = seconds > 0.0f ? (endSpeed - startSpeed) / seconds : 0.0f;
    // Over the second after a flap the flap's drag slows the bird from v to v e^-drag, a
    // mean of v (1 - e^-drag) / drag: the push lifts it to the v whose mean is the speed due
    // in the middle of that second.
    const float meanOfFlapSpeed = (1.0f - std::exp(-kFlapDrag)) / kFlapDrag;
    for (float flown = 1.0f; !stopAll; flown += 1.0f) {
        co_await platform::wait(1.0);
        const float due = std::min(endSpeed, startSpeed + rise * (flown + 0.5f));
        // Called with zero for the animation and the drag alone; the sized push follows.
        birdBoost(0);
        // From 2 to 8 over 20 seconds the speed rises 0.3 a second, so the first flap is due 2.45
        // and needs about 2.45 / 0.787 = 3.11, a push of 1.11. A bird already faster gets none.
        // The impulse equals the gain in speed only for a body of mass 1.
        const float push = std::max(0.0f, due / meanOfFlapSpeed - rb->velocity.z);
        rb->addForce(Vec3::forward() * push, platform::ForceMode::Impulse);
    }
    rb->velocity = {};
}

void EnemyScript::birdBoost(int boostSpeed) {
    if (object().childCount() > 0) {
        if (auto* animator = object().child(0).get<platform::Animator>()) {
            animator->setTrigger("Flap");
        }
    }
    if (auto* rb = object().get<platform::Rigidbody>()) {
        rb->addForce(Vec3::forward() * static_cast<float>(boostSpeed),
                     platform::ForceMode::Impulse);
        rb->drag = kFlapDrag;
    }
}

void EnemyScript::stopMovingBird() {
    stopAll = true;
}

void EnemyScript::update() {
    const platform::Input& input = engine().input();
    if (input.developmentKeyPressed(platform::Key::G))
        startSequence(startMoving(4.0f, 4, 2));
    if (input.developmentKeyPressed(platform::Key::H))
        stopAll = true;
}

}  // namespace plumtrel
