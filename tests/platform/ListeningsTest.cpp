#include "platform/core/Listenings.hpp"

#include <gtest/gtest.h>

#include "platform/core/EventHub.hpp"

namespace {

using platform::EventHub;
using platform::Listenings;

struct GoalPassed {};

// A component copied from a template copies its members; the copy's listenings must not keep
// or share the original's, whose handlers point at the original.
TEST(Listenings, ACopyStartsWithNoneAndTheOriginalListensOn) {
    EventHub hub;
    int heard = 0;
    Listenings original;
    original.add(hub.listen<GoalPassed>(0, [&](const GoalPassed&) { ++heard; }));

    Listenings copy = original;
    Listenings assigned;
    assigned.add(hub.listen<GoalPassed>(0, [&](const GoalPassed&) { heard += 100; }));
    assigned = original;  // its own listening ends, none comes over

    EXPECT_TRUE(copy.empty());
    EXPECT_TRUE(assigned.empty());
    hub.publish(GoalPassed{});
    EXPECT_EQ(heard, 1);

    original.clear();
    hub.publish(GoalPassed{});
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(hub.listenerCount<GoalPassed>(), 0u);
}

}  // namespace
