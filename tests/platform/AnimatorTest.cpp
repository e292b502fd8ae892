/*
 * Checks that an animator sends a clip's events to its object in the right frame, at different
 * speeds, in loops, over long frames and after a restart, a stop or a copy. The fixture builds an
 * object with an animator and a recorder side by side; the animator's messages reach the recorder,
 * which stores them with a frame number. Tests start clips through the fixture's play(), which
 * also resets the point the frames are counted from, then tick the engine and compare the recorded
 * strings.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TempFolder.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/io/Log.hpp"
#include "platform/world/Animator.hpp"
#include "support/Harness.hpp"

namespace {

using platform::Object;
using testing_support::TempFolder;

constexpr double kFrame = 1.0 / 60.0;

// Writes down the messages its object receives with the frame they arrived in, counted from
// `playedAt`.
class MessageRecorder : public platform::Behaviour<MessageRecorder> {
  public:
    std::uint64_t playedAt = 0;                      // frame count when the clip was played
    std::vector<std::string> messages;               // "<message>@<frames since playedAt>"
    std::function<void(std::string_view)> reaction;  // run after recording

    // The frame being run is already counted, so a message in the first tick after play() reads
    // "@1". Recording comes before the reaction, so a message whose reaction restarts playback is
    // still in the list.
    bool receive(std::string_view message) override {
        const auto frame = engine().time().frameCount() - playedAt;
        messages.push_back(std::string(message) + "@" + std::to_string(frame));
        if (reaction)
            reaction(message);
        return true;
    }
};

using Messages = std::vector<std::string>;

// The fixture's name hides the component's inside these tests, which is why the component is
// always written platform::Animator.
class Animator : public ::testing::Test {
  protected:
    TempFolder temp;
    // Declared after the folder it uses, so it is built after it and destroyed before the folder
    // is removed.
    platform::Engine engine{platform::headlessConfig(0, temp.path())};

    // Holds references to components that belong to the engine's object, so a Tile must not be
    // used once that object is destroyed.
    struct Tile {
        platform::Animator& animator;
        MessageRecorder& recorder;
    };
    // A doom bar: a one-second "rise" with a warning half-way and the game over at its end.
    Tile makeDoomBar(bool loop = false) {
        // The test of unknown clips expects this name in the log line.
        Object& object = engine.create("doomBox");
        auto& animator = object.add<platform::Animator>();
        auto& recorder = object.add<MessageRecorder>();
        animator.addClip("rise", 1.0f, loop);
        // Added out of order: they still arrive in time order.
        EXPECT_TRUE(animator.addEvent("rise", 1.0f, "gameOver"));
        EXPECT_TRUE(animator.addEvent("rise", 0.5f, "warning"));
        return {animator, recorder};
    }
    void play(Tile& tile, std::string_view clip) {
        tile.animator.play(clip);
        // Taken before the next tick, so an event half a second into the clip lands on frame 30.
        tile.recorder.playedAt = engine.time().frameCount();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.tick(kFrame);
    }
};

// An event's frame is its time divided by the speed, times 60: the warning at 0.5 s comes after
// 0.25 s at double speed, which is frame 15.
TEST_F(Animator, EventsFireInTheFrameTheClipReachesThemAtItsSpeed) {
    struct Case {
        float speed;
        Messages expected;
    };
    const Case cases[] = {
        {1.0f, {"warning@30", "gameOver@60"}},
        {2.0f, {"warning@15", "gameOver@30"}},
        {0.5f, {"warning@60", "gameOver@120"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        Tile tile = makeDoomBar();
        tile.animator.setSpeed("rise", c.speed);
        play(tile, "rise");

        // Longer than the slowest case, which needs 120 frames, so an event sent twice or after
        // the end would show up.
        frames(200);
        EXPECT_EQ(tile.recorder.messages, c.expected);
        EXPECT_FALSE(tile.animator.isPlaying());
        // The clip rests exactly on its length and does not run past it.
        EXPECT_DOUBLE_EQ(tile.animator.clipTime(), 1.0);
    }
}

// 150 frames are 2.5 s: two whole loops and half of a third, so the warning comes three times, the
// end twice, and the clip stands at 0.5 s.
TEST_F(Animator, ALoopingClipFiresItsEventsEveryLoop) {
    Tile tile = makeDoomBar(true);
    play(tile, "rise");

    frames(150);
    EXPECT_EQ(tile.recorder.messages,
              (Messages{"warning@30", "gameOver@60", "warning@90", "gameOver@120", "warning@150"}));
    EXPECT_TRUE(tile.animator.isPlaying("rise"));
    EXPECT_NEAR(tile.animator.clipTime(), 0.5, 1e-9);
}

// One tick of 3.25 s passes the looping clip's events three times over, yet each is sent once; the
// clip time still wraps properly, to 0.25 s.
TEST_F(Animator, AFrameLongerThanTheClipFiresEachEventOnce) {
    Tile once = makeDoomBar(false);
    Tile looping = makeDoomBar(true);
    play(once, "rise");
    play(looping, "rise");

    engine.tick(3.25);
    EXPECT_EQ(once.recorder.messages, (Messages{"warning@1", "gameOver@1"}));
    EXPECT_FALSE(once.animator.isPlaying());
    EXPECT_EQ(looping.recorder.messages, (Messages{"warning@1", "gameOver@1"}));
    EXPECT_NEAR(looping.animator.clipTime(), 0.25, 1e-9);
}

// Once the warning's handler plays another clip, the rest of the old clip's events are dropped,
// both "shake" due at the same moment and "gameOver" half a second later. The new clip has no
// events and ends after 15 frames, well within the 60 run, but remains the current clip.
TEST_F(Animator, AHandlerThatRestartsPlaybackEndsTheFramesEvents) {
    Tile tile = makeDoomBar();
    tile.animator.addEvent("rise", 0.5f, "shake");  // same time, after "warning"
    tile.animator.addClip("shake", 0.25f, false);
    tile.recorder.reaction = [&](std::string_view message) {
        if (message == "warning")
            tile.animator.play("shake");
    };
    play(tile, "rise");

    frames(60);
    EXPECT_EQ(tile.recorder.messages, Messages{"warning@30"});
    EXPECT_FALSE(tile.animator.isPlaying());
    EXPECT_EQ(tile.animator.currentClip(), "shake");
}

TEST_F(Animator, StoppedOrUnknownClipsDoNotAdvance) {
    Tile tile = makeDoomBar();
    play(tile, "rise");
    // Stops short of the warning at frame 30, so the 60 frames after stop() would record it if the
    // clip still moved.
    frames(10);
    tile.animator.stop();
    frames(60);
    EXPECT_EQ(tile.recorder.messages, Messages{});

    // An unknown clip is refused without an exception: addEvent returns false, and play leaves the
    // animator stopped and logs the clip and object names.
    EXPECT_FALSE(tile.animator.addEvent("fall", 0.1f, "gameOver"));
    tile.animator.play("fall");
    EXPECT_FALSE(tile.animator.isPlaying());
    EXPECT_TRUE(engine.log().contains("Animator: no clip \"fall\" on doomBox"));
}

// No clip is played here, so triggers and integers work without one. A trigger never set counts as
// set over 1e9 seconds ago, and the time restarts at each set: 15 frames after the second it is
// 0.25 s.
TEST_F(Animator, TriggersAndIntegersAreRecordedForTheRenderer) {
    Tile bird = makeDoomBar();
    auto& animator = bird.animator;
    EXPECT_EQ(animator.triggerCount("Flap"), 0);
    EXPECT_GT(animator.secondsSinceTrigger("Flap"), 1e9);
    EXPECT_EQ(animator.getInteger("AnimationPar"), 0);

    animator.setTrigger("Flap");
    frames(30);
    animator.setTrigger("Flap");
    frames(15);
    animator.setInteger("AnimationPar", 2);

    EXPECT_EQ(animator.triggerCount("Flap"), 2);
    EXPECT_NEAR(animator.secondsSinceTrigger("Flap"), 0.25, 1e-9);
    EXPECT_EQ(animator.getInteger("AnimationPar"), 2);
}

TEST_F(Animator, ACopyKeepsItsClipsButStartsStopped) {
    Tile original = makeDoomBar();
    play(original, "rise");
    original.animator.setTrigger("Flap");
    // Too few frames for the warning, so the original has recorded nothing when it is copied and
    // the copy's list can hold only its own messages.
    frames(10);

    Object& copy = engine.instantiate(original.animator.object());
    auto& animator = *copy.get<platform::Animator>();
    EXPECT_FALSE(animator.isPlaying());
    EXPECT_EQ(animator.triggerCount("Flap"), 0);
    animator.play("rise");
    // The copy's recorder needs its own starting frame, since its clip starts 10 frames after the
    // original's.
    copy.get<MessageRecorder>()->playedAt = engine.time().frameCount();
    frames(30);
    EXPECT_EQ(copy.get<MessageRecorder>()->messages, Messages{"warning@30"});
}

}  // namespace
