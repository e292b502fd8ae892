// The local house-ad provider and the in-game dialog: what they show, the events in their
// order, the failure at once without a key, the close delay and the pause of the app.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Object.hpp"
#include "platform/io/Log.hpp"
#include "platform/sdk/AdMediation.hpp"
#include "platform/sdk/HouseAdProvider.hpp"
#include "platform/sdk/InGameDialog.hpp"
#include "platform/sdk/Sdks.hpp"
#include "platform/ui/RectMask.hpp"
#include "support/Harness.hpp"

namespace {

using platform::AdEventType;
using Events = std::vector<AdEventType>;

// Plays house ads and an in-game dialog through a harness that steps the engine frame by frame,
// sixty frames to a second. The fixture builds the provider on the harness's engine, so the
// harness has to be declared before it. The provider reports to one listener, which keeps only the
// type of each event, and tests compare that list in full or look at its last entry. Each ad test
// calls init before asking for an ad. The dialog test needs no provider and makes a harness of its
// own.
struct HouseAds : ::testing::Test {
    platform::Harness harness;
    platform::ServiceSettings settings;
    platform::HouseAdProvider ads{harness.engine(), settings};
    Events events;

    // The tests count frames from these times: 2 seconds is 120 frames before an interstitial may
    // close, 3 seconds is 180 frames of video, and 1 second is 60 more frames before the card
    // goes.
    void SetUp() override {
        settings.interstitialCloseDelay = 2.0;
        settings.rewardedSeconds = 3.0;
        settings.rewardedLinger = 1.0;
        ads.setListener([this](const platform::AdEvent& e) { events.push_back(e.type); });
    }
    bool shows(std::string_view name) { return harness.engine().find(name) != nullptr; }
};

// No frame is run here, so each failure has to be reported from inside the call that caused it,
// one per call and in call order.
TEST_F(HouseAds, WithoutAKeyNothingIsReadyAndEveryShowFailsAtOnce) {
    ads.init("");
    ads.loadInterstitial();
    ads.showInterstitial();
    ads.showRewardedVideo();
    EXPECT_FALSE(ads.isInterstitialReady());
    EXPECT_FALSE(ads.isRewardedVideoAvailable());
    EXPECT_EQ(events,
              (Events{AdEventType::InterstitialLoadFailed, AdEventType::InterstitialShowFailed,
                      AdEventType::RewardedShowFailed}));
    // A show that failed must not leave the game covered.
    EXPECT_FALSE(harness.engine().covers().covered());
}

TEST_F(HouseAds, TheCardShowsThePromotionsPictureClippedToItsFrameOrADiscWithoutOne) {
    ads.init("key");
    ads.showRewardedVideo();  // no promotion of the game's: the disc
    EXPECT_TRUE(shows("AdBadge"));
    EXPECT_FALSE(shows("AdArt"));
    // The card has to be gone before the second show, or the searches by name below could find the
    // first card's parts.
    harness.tap("adCloseButton");
    harness.frames(1);

    platform::Vec2 asked;
    // Set after the first show, so this also checks that a promotion can arrive between two ads.
    // Both lambdas hold a reference to asked, which lives only as long as this test's body.
    ads.setHousePromotions([&asked] {
        return platform::HousePromotion{"WORLD 2 AWAITS", "", platform::Color::white(),
                                        [&asked](platform::Object& frame, platform::Vec2 size) {
                                            asked = size;
                                            frame.createChild("picture");
                                        }};
    });
    ads.showRewardedVideo();
    platform::Object* art = harness.engine().find("AdArt");
    ASSERT_NE(art, nullptr);
    EXPECT_NE(art->get<platform::RectMask>(), nullptr);  // the picture stays in its frame
    EXPECT_NE(art->findChild("picture"), nullptr);
    // The painter is told the size of the frame it fills, so it can lay out its picture without
    // reading the rect itself.
    EXPECT_EQ(asked, art->rect()->sizeDelta);
    EXPECT_FALSE(shows("AdBadge"));
}

TEST_F(HouseAds, AVideoWatchedToTheEndRewardsBeforeItClosesByItself) {
    ads.init("key");
    ads.showRewardedVideo();
    // The game's time stands still under the ad, so the video's countdown cannot depend on scaled
    // time or it would never end.
    EXPECT_EQ(harness.engine().time().timeScale(), 0.0);
    // One frame short of the 180 that make 3 seconds: the reward must not come early.
    harness.frames(60 * 3 - 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), AdEventType::Rewarded), 0);
    harness.frames(1);
    harness.frames(60);  // the moment the card stays
    EXPECT_EQ(events, (Events{AdEventType::RewardedOpened, AdEventType::RewardedStarted,
                              AdEventType::RewardedEnded, AdEventType::Rewarded,
                              AdEventType::RewardedClosed}));
    // The closing event came by frame 240; the card's object is looked for only after one more
    // frame.
    harness.frames(1);
    EXPECT_FALSE(shows("RewardedAd"));
    EXPECT_EQ(harness.engine().time().timeScale(), 1.0);
}

TEST_F(HouseAds, AVideoClosedEarlyOrByTheBackKeyRewardsNothing) {
    ads.init("key");
    // Both ways out run against the same provider, so the second round also shows that an ad
    // closed early does not block the next one.
    for (bool byBackKey : {false, true}) {
        events.clear();
        ads.showRewardedVideo();
        // One second of the three: neither RewardedEnded nor Rewarded may appear in the list
        // below.
        harness.frames(60);
        if (byBackKey)
            harness.key(platform::Key::Escape);
        else
            harness.tap("adCloseButton");
        EXPECT_EQ(events, (Events{AdEventType::RewardedOpened, AdEventType::RewardedStarted,
                                  AdEventType::RewardedClosed}))
            << (byBackKey ? "back key" : "close button");
        harness.frames(1);
    }
}

TEST_F(HouseAds, AnInterstitialCanCloseOnlyAfterItsDelay) {
    ads.init("key");
    ads.loadInterstitial();
    ads.showInterstitial();
    EXPECT_FALSE(ads.isInterstitialReady());  // shown: the next one must be loaded
    // The delay of 2 seconds is 120 frames, so after 119 the button is still missing and one more
    // frame brings it.
    harness.frames(60 * 2 - 1);
    EXPECT_FALSE(shows("adCloseButton"));
    harness.key(platform::Key::Escape);  // not yet: the key is swallowed
    EXPECT_TRUE(shows("InterstitialAd"));
    harness.frames(1);
    ASSERT_TRUE(shows("adCloseButton"));
    harness.tap("adCloseButton");
    EXPECT_EQ(events.back(), AdEventType::InterstitialClosed);
    // Time runs again right after the tap, with no further frame needed.
    EXPECT_EQ(harness.engine().time().timeScale(), 1.0);
}

TEST_F(HouseAds, APausedAppStopsTheVideoAndResumesItWhereItWas) {
    ads.init("key");
    ads.showRewardedVideo();
    harness.frames(60);
    ads.onApplicationPause(true);
    // Ten seconds of frames, far more than the video has left, so a countdown that ignored the
    // pause would have finished.
    harness.frames(600);
    // 3 seconds less the 60 frames already played leaves 2. The tolerance is for the rounding of
    // many small steps.
    EXPECT_NEAR(ads.card()->secondsLeft(), 2.0, 1e-9);
    ads.onApplicationPause(false);
    harness.frames(120);
    // 60 frames before the pause and 120 after it make the full 180. The reward is the last event
    // because the card still stays for its extra second.
    EXPECT_EQ(events.back(), AdEventType::Rewarded);
}

TEST(InGameDialog, EachButtonClosesTheDialogThenCallsBackAndTheBackKeyPressesItsButton) {
    platform::Harness harness;
    platform::NativeDialog& dialog = harness.engine().sdks().dialog();
    std::vector<std::string> pressed;
    auto open = [&] {
        // The last value is the index of the button that the back key presses, counted from zero:
        // 1 stands for bButton.
        platform::DialogRequest request{"Title", "Message", {}, 1};
        for (const char* name : {"aButton", "bButton", "cButton"}) {
            // The dialog must already be closed when the callback runs. The name is captured as a
            // pointer, which stays valid because it points to a string literal.
            request.buttons.push_back({name, name, [&pressed, &dialog, name] {
                                           EXPECT_FALSE(dialog.isOpen());
                                           pressed.push_back(name);
                                       }});
        }
        return dialog.show(std::move(request));
    };
    ASSERT_TRUE(open());
    EXPECT_FALSE(open()) << "a second dialog over the first";
    EXPECT_EQ(harness.engine().time().timeScale(), 0.0);
    harness.frames(1);
    harness.tap("cButton");
    ASSERT_TRUE(open());
    harness.key(platform::Key::Escape);
    // The refused second request leaves no trace: the first press comes from the tap on cButton,
    // the second from the back key on the reopened dialog.
    EXPECT_EQ(pressed, (std::vector<std::string>{"cButton", "bButton"}));
    EXPECT_EQ(harness.engine().time().timeScale(), 1.0);
    // A dialog without buttons could never be answered, so show refuses it.
    EXPECT_FALSE(dialog.show({"Empty", "", {}, 0}));
}

}  // namespace
