/*
 * Checks that a subscription belongs to the one owner that made it. Copying or assigning an owner
 * brings over no subscription, while stopAll and destruction remove the owner's from the hub. The
 * tests publish an event, then compare what each owner heard with the hub's listener count.
 */
#include "platform/core/Listenings.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using platform::EventHub;
using platform::Listenings;

struct TilePicked {
    std::string letter;
};

// A component's listening, copied with the component when it is cloned from a template.
struct Listener {
    std::vector<std::string> heard;
    Listenings listenings;

    void listen(EventHub& hub) {
        // The callback captures this, so a copied subscription would write into the original's
        // list; a copy has to call listen itself.
        listenings.listen<TilePicked>(hub, 0,
                                      [this](const TilePicked& e) { heard.push_back(e.letter); });
    }
};

TEST(Listenings, ACopyListensForNothingUntilItListensItself) {
    EventHub hub;
    Listener original;
    original.listen(hub);
    std::optional<Listener> copy(original);
    hub.publish(TilePicked{"a"});
    EXPECT_EQ(original.heard, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(copy->heard.empty());
    EXPECT_EQ(hub.listenerCount<TilePicked>(), 1u);

    copy->listen(hub);
    hub.publish(TilePicked{"b"});
    EXPECT_EQ(original.heard, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(copy->heard, (std::vector<std::string>{"b"}));
}

TEST(Listenings, ListeningEndsWithStopAllOrWithTheOwner) {
    EventHub hub;
    Listener stopped;
    stopped.listen(hub);
    stopped.listenings.stopAll();
    {
        // Destroyed before the publish; a subscription left behind would call into a dead object.
        Listener gone;
        gone.listen(hub);
    }
    hub.publish(TilePicked{"a"});
    EXPECT_TRUE(stopped.heard.empty());
    EXPECT_EQ(hub.listenerCount<TilePicked>(), 0u);
}

TEST(Listenings, AnAssignmentEndsTheListeningOfTheOneAssignedTo) {
    EventHub hub;
    Listener original;
    original.listen(hub);
    Listener assigned;
    assigned.listen(hub);
    // The target already listens, so it must drop that subscription and take none from the
    // original, which leaves one listener.
    assigned = original;
    hub.publish(TilePicked{"a"});
    EXPECT_EQ(original.heard, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(assigned.heard.empty());
    EXPECT_EQ(hub.listenerCount<TilePicked>(), 1u);
}

}  // namespace
