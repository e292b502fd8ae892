/*
 * Checks how listening and publishing on an EventHub work together: an event reaches the listeners
 * of its own type, lowest order number first, and listening lasts as long as the token that listen
 * returns. The tests therefore hold each token in a variable, since dropping it would end the
 * listening at once. They also stop a token after its hub is gone, and start and stop listeners in
 * the middle of a publish.
 */
#include "platform/core/EventHub.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::EventHub;

struct WordSpelled {
    std::string word;
};
struct ClockOut {};

TEST(EventHub, ListenersAreCalledByOrderThenByWhenTheyStartedListening) {
    EventHub hub;
    std::vector<std::string> heard;
    auto late =
        hub.listen<WordSpelled>(30, [&](const WordSpelled& e) { heard.push_back("30 " + e.word); });
    auto first = hub.listen<WordSpelled>(
        10, [&](const WordSpelled& e) { heard.push_back("10a " + e.word); });
    auto tie = hub.listen<WordSpelled>(
        10, [&](const WordSpelled& e) { heard.push_back("10b " + e.word); });
    auto other = hub.listen<ClockOut>(0, [&](const ClockOut&) { heard.push_back("clock"); });

    hub.publish(WordSpelled{"CRATE"});

    EXPECT_EQ(heard, (std::vector<std::string>{"10a CRATE", "10b CRATE", "30 CRATE"}));
}

TEST(EventHub, ListeningEndsWithTheTokenEvenWhenItOutlivesTheHub) {
    int calls = 0;
    EventHub::Listening kept;
    {
        auto hub = std::make_unique<EventHub>();
        {
            // This token dies with the inner scope, before the publish, so only the kept listener
            // counts.
            auto gone = hub->listen<ClockOut>(0, [&](const ClockOut&) { ++calls; });
        }
        kept = hub->listen<ClockOut>(0, [&](const ClockOut&) { ++calls; });
        hub->publish(ClockOut{});
        EXPECT_EQ(hub->listenerCount<ClockOut>(), 1u);
    }
    EXPECT_EQ(calls, 1);
    kept.stop();  // the hub is gone: nothing to do
}

TEST(EventHub, ListenersMayStartOrStopListeningWhileTheyAreCalled) {
    EventHub hub;
    std::vector<std::string> heard;
    std::optional<EventHub::Listening> second;
    std::optional<EventHub::Listening> added;
    auto first = hub.listen<ClockOut>(0, [&](const ClockOut&) {
        heard.push_back("first");
        second.reset();  // stops a listener that this publish has not reached yet
        // A listener added during a publish is not called by that publish, only from the next one
        // on. The check keeps the second publish from adding it again.
        if (!added)
            added = hub.listen<ClockOut>(5, [&](const ClockOut&) { heard.push_back("added"); });
    });
    second = hub.listen<ClockOut>(1, [&](const ClockOut&) { heard.push_back("second"); });

    hub.publish(ClockOut{});
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));

    hub.publish(ClockOut{});
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "first", "added"}));
}

}  // namespace
