// Timed sequences on the deterministic clock: waits are counted in frames of exactly 1/60 s.
#include <gtest/gtest.h>

#include "platform/core/Object.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Sequence.hpp"
#include "support/Harness.hpp"

namespace {

using platform::Harness;
using platform::Sequence;

// Counts the frames at which its sequence reaches each step.
class Stepper : public platform::Behaviour<Stepper> {
  public:
    std::vector<std::uint64_t> marks;  // frame of each step

    void mark() { marks.push_back(engine().time().frameCount()); }

    // Marks once at the start and once after each wait, so steps + 1 marks in all. The arguments
    // are taken by value because the coroutine outlives the call that starts it.
    Sequence waits(double seconds, int steps) {
        mark();
        for (int i = 0; i < steps; ++i) {
            co_await platform::wait(seconds);
            mark();
        }
    }
    // Unlike waits(), this leaves no mark at the start: the first one comes a frame later.
    Sequence frames(int steps) {
        for (int i = 0; i < steps; ++i) {
            co_await platform::nextFrame();
            mark();
        }
    }
    Sequence waitsFor(platform::SequenceHandle other) {
        co_await waitFor(other);
        mark();
    }
    // The receiving end of invoke(): only "mark" is accepted, and false tells the sender that the
    // message was not handled here.
    bool receive(std::string_view message) override {
        if (message != "mark")
            return false;
        mark();
        return true;
    }
};

struct SequenceFixture : ::testing::Test {
    Harness harness;
    // Owned by the engine through its object. It is not cleared when that object is destroyed, so
    // a test must not use it afterwards.
    Stepper* stepper = nullptr;

    void SetUp() override {
        harness.engine().scenes().add("test", [this](platform::Scene&) {
            stepper = &harness.engine().create("stepper").add<Stepper>();
        });
        harness.engine().scenes().loadNow("test");
        harness.frames(1);  // the scene starts
    }
    std::uint64_t frame() { return harness.engine().time().frameCount(); }
};

// At 60 frames a second, 0.5 s is 30 frames. The 29 frames stepped first must therefore leave only
// the starting mark, and the 30th adds the second.
TEST_F(SequenceFixture, FirstStepRunsAtOnceAndWaitsAreCountedInFrames) {
    std::uint64_t started = frame();
    stepper->startSequence(stepper->waits(0.5, 2));
    ASSERT_EQ(stepper->marks.size(), 1u);  // before any frame is stepped
    EXPECT_EQ(stepper->marks[0], started);
    harness.frames(29);
    EXPECT_EQ(stepper->marks.size(), 1u);
    harness.frames(1);
    ASSERT_EQ(stepper->marks.size(), 2u);
    EXPECT_EQ(stepper->marks[1], started + 30);
    harness.frames(30);
    EXPECT_EQ(stepper->marks.back(), started + 60);
}

TEST_F(SequenceFixture, ZeroWaitAndNextFrameLastOneFrame) {
    std::uint64_t started = frame();
    stepper->startSequence(stepper->waits(0.0, 1));
    stepper->startSequence(stepper->frames(2));
    harness.frames(2);
    // The first sequence marks at the start and at +1, since a wait of zero still gives up one
    // frame. The second marks at +1 and +2.
    EXPECT_EQ(stepper->marks,
              (std::vector<std::uint64_t>{started, started + 1, started + 1, started + 2}));
}

TEST_F(SequenceFixture, TimeScaleZeroFreezesWaitsButNotFrames) {
    stepper->startSequence(stepper->waits(0.1, 1));
    // A scale of zero stops game time, which wait() counts, while nextFrame() counts frames and
    // goes on.
    harness.engine().time().setTimeScale(0.0);
    harness.frames(60);
    EXPECT_EQ(stepper->marks.size(), 1u);
    stepper->startSequence(stepper->frames(1));
    harness.frames(1);
    EXPECT_EQ(stepper->marks.size(), 2u);  // the frame wait ran
    harness.engine().time().setTimeScale(1.0);
    harness.frames(6);
    EXPECT_EQ(stepper->marks.size(), 3u);  // 0.1 s of game time = 6 frames once time runs
}

TEST_F(SequenceFixture, StoppedSequencesNeverResume) {
    struct Case {
        const char* what;
        std::function<void(Stepper&, platform::SequenceHandle&)> stop;
    };
    std::vector<Case> cases = {
        {"by handle", [](Stepper& s, platform::SequenceHandle& h) { s.stopSequence(h); }},
        {"all of the component",
         [](Stepper& s, platform::SequenceHandle&) { s.stopAllSequences(); }},
        {"object deactivated",
         [](Stepper& s, platform::SequenceHandle&) { s.object().setActive(false); }},
        {"component disabled", [](Stepper& s, platform::SequenceHandle&) { s.setEnabled(false); }},
    };
    for (const Case& c : cases) {
        // Every case needs a component that can run, whatever the case before switched off.
        stepper->object().setActive(true);
        stepper->setEnabled(true);
        stepper->marks.clear();
        platform::SequenceHandle handle = stepper->startSequence(stepper->waits(0.1, 3));
        c.stop(*stepper, handle);
        // Switching the object and component on again must not revive the sequence. Three waits of
        // 0.1 s would need 18 frames, so 30 are enough for a survivor to show itself, and the
        // single mark is the one made at the start.
        stepper->object().setActive(true);
        stepper->setEnabled(true);
        harness.frames(30);
        EXPECT_EQ(stepper->marks.size(), 1u) << c.what;
    }
}

// The coroutine uses the component it was written on, here `other`, while `stepper` runs it and
// stays alive. The second argument of startSequence ties the sequence to `other` as well.
TEST_F(SequenceFixture, DestroyingTheOwnerOrTheSubjectStopsTheSequence) {
    auto& other = harness.engine().create("other").add<Stepper>();
    harness.frames(1);
    // A sequence written on `other` but run on `stepper` stops when `other` goes.
    stepper->startSequence(other.waits(0.1, 5), other);
    harness.engine().destroy(other.object());
    harness.frames(30);  // would touch the freed component if it were still running
    EXPECT_EQ(harness.engine().scheduler().count(), 0u);
}

TEST_F(SequenceFixture, WaitingForAnotherSequence) {
    std::uint64_t started = frame();
    platform::SequenceHandle inner = stepper->startSequence(stepper->waits(0.25, 1));
    // Waits for 0.25 s, or 15 frames, through the inner handle and marks only afterwards. After 14
    // frames the one mark is thus the inner sequence's first, and frame 15 adds one from each.
    stepper->startSequence(stepper->waitsFor(inner));
    harness.frames(14);
    EXPECT_EQ(stepper->marks.size(), 1u);
    harness.frames(1);
    // The inner one ends in frame +15 and the waiting one, later in the same pass, goes on.
    ASSERT_EQ(stepper->marks.size(), 3u);
    EXPECT_EQ(stepper->marks[2], started + 15);
}

TEST_F(SequenceFixture, InvokeDeliversTheMessageAfterTheDelay) {
    std::uint64_t started = frame();
    stepper->invoke("mark", 0.1);
    harness.frames(10);
    ASSERT_EQ(stepper->marks.size(), 1u);
    // 0.1 s is 6 frames, and the mark arrives through receive().
    EXPECT_EQ(stepper->marks[0], started + 6);
    stepper->invoke("mark", 0.1);
    // From here `stepper` points to a destroyed component, so its marks cannot be read any more.
    // The frames that follow only show that the pending message does not reach it.
    harness.engine().destroy(stepper->object());
    harness.frames(10);  // cancelled with its component
}

}  // namespace
