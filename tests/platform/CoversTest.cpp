// Covers over a frozen game: one count owns the time scale, the keys go to the cover, and the
// covers' own waits and tweens run on engine time, frame by frame.
#include <gtest/gtest.h>

#include "platform/core/Component.hpp"
#include "platform/core/Covers.hpp"
#include "platform/core/Object.hpp"
#include "platform/tween/Tweens.hpp"
#include "support/Harness.hpp"

namespace {

using platform::Covers;

struct KeyReader : platform::Behaviour<KeyReader> {
    int backs = 0;
    std::string typed;
    void update() override {
        backs += engine().input().backPressed() ? 1 : 0;
        typed += engine().input().typed();
    }
};

TEST(Covers, TheLastCoverToCloseGivesBackTheTimeScale) {
    platform::Harness harness;
    Covers& covers = harness.engine().covers();
    const Covers::Id ad = covers.open({"rewarded", {}, {}});
    const Covers::Id dialog = covers.open({"dialog", {}, {}});
    EXPECT_EQ(harness.engine().time().timeScale(), 0.0);
    covers.close(ad);
    covers.close(ad);  // twice: ignored
    EXPECT_EQ(harness.engine().time().timeScale(), 0.0) << "time restarted under the dialog";
    EXPECT_EQ(covers.top()->kind, "dialog");
    covers.close(dialog);
    EXPECT_EQ(harness.engine().time().timeScale(), 1.0);
    EXPECT_EQ(covers.top(), nullptr);
}

TEST(Covers, TheBackKeyAndTypingGoToTheTopmostCoverNotTheGame) {
    platform::Harness harness;
    auto& reader = harness.engine().create("Reader").add<KeyReader>();
    int lowerBacks = 0, upperBacks = 0;
    Covers& covers = harness.engine().covers();
    covers.open({"interstitial", {}, [&] { ++lowerBacks; }});
    const Covers::Id upper = covers.open({"dialog", {}, [&] { ++upperBacks; }});
    covers.open({});  // an invisible hold on top answers no key
    harness.key(platform::Key::Escape);
    harness.type("abc");
    EXPECT_EQ(upperBacks, 1);
    EXPECT_EQ(lowerBacks, 0);
    EXPECT_EQ(reader.backs, 0);
    EXPECT_EQ(reader.typed, "");
    covers.close(upper);
    harness.key(platform::Key::Escape);
    EXPECT_EQ(lowerBacks, 1);
}

TEST(Covers, RealTimeWaitsAndTweensMoveWhileGameTimeStandsStill) {
    platform::Harness harness;
    platform::Object& card = harness.engine().create("Card");
    auto& owner = card.add<KeyReader>();
    harness.frames(1);
    harness.engine().covers().open({"dialog", {}, {}});
    bool waited = false, gameWaited = false;
    auto realWait = [&]() -> platform::Sequence {
        co_await platform::waitRealtime(0.5);
        waited = true;
    };
    auto gameWait = [&]() -> platform::Sequence {
        co_await platform::wait(0.5);
        gameWaited = true;
    };
    owner.startSequence(realWait());
    owner.startSequence(gameWait());
    platform::Tweens& tweens = harness.engine().tweens();
    tweens.moveLocalX(card, 10.0f, 0.25f).setEase(platform::Ease::Linear).setIgnoreTimeScale(true);
    platform::Object& frozen = harness.engine().create("Frozen");
    tweens.moveLocalX(frozen, 10.0f, 0.25f);

    // Started between frames, a 0.25 s tween takes its first step in the next frame and lands
    // 15 frames after that.
    harness.frames(16);
    EXPECT_FLOAT_EQ(card.transform.localPosition.x, 10.0f);
    EXPECT_FLOAT_EQ(frozen.transform.localPosition.x, 0.0f);
    harness.frames(13);
    EXPECT_FALSE(waited);
    harness.frames(1);  // 30 frames: half a second of engine time
    EXPECT_TRUE(waited);
    EXPECT_FALSE(gameWaited);
}

}  // namespace
