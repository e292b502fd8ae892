/*
 * Runs the game's side of ads, store reviews and rewarded videos through one object that outlives
 * scene changes. Requests from the game go to the ad mediation, and its answers come back through
 * a listener into a single event handler. While a video or interstitial is up, a cover held by its
 * id keeps the game still, and each path that ends the show must release that cover. A rewarded
 * video is tracked from request to close by a flag and a show id, and its outcome doubles the
 * level's coins, continues the run or ends it.
 */
#include "ads/AdScript.hpp"

#include <algorithm>  // Required for: std::clamp
#include <memory>     // Required for: std::make_shared (the social SDK's hold)
#include <utility>    // Required for: std::exchange

#include "ads/PopupView.hpp"
#include "board/Master.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/io/Log.hpp"
#include "platform/sdk/AdMediation.hpp"
#include "platform/sdk/Attribution.hpp"
#include "platform/sdk/GameServices.hpp"
#include "platform/sdk/Sdks.hpp"
#include "platform/sdk/Social.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Text.hpp"
#include "progress/PlayerScript.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/StatsManagerScript.hpp"
#include "race/art/WorldPostcard.hpp"

namespace plumtrel {

AdScript* AdScript::Instance = nullptr;

namespace {

// Requests 1 to 3 at most preload an ad; the fourth may show one, and the count starts over.
constexpr int kRequestsPerInterstitial = 4;
constexpr float kContinueSeconds = 10.0f;
constexpr float kCoinPop = 0.15f;  // seconds of each half of the coin label's pop
constexpr int kLevelsPerWorld = 10;

platform::AdMediation& adsOf(platform::Engine& engine) {
    return engine.sdks().ads();
}

}  // namespace

// ---- Creation and set-up -------------------------------------------------------------------

void AdScript::created() {
    // A second AdScript finds the instance taken and stops here, without set-up. The other
    // lifecycle methods repeat this test, so a duplicate cannot replace or clear the first one's
    // listener.
    platform::claimInstance(Instance, *this);
    if (Instance != this)
        return;
    engine().keepAcrossScenes(object());
    if (object().get<PopupView>() == nullptr)
        object().add<PopupView>();
    const platform::ServiceSettings& settings = engine().sdks().settings();
    adAppKey = settings.adAppKey;
    attributionKey = settings.attributionKey;
    neverShowAd = settings.neverShowAd;
    review1Count = settings.reviewLevels[0];
    review2Count = settings.reviewLevels[1];
    review3Count = settings.reviewLevels[2];

    platform::Social& social = engine().sdks().social();
    if (social.isInitialized()) {
        social.activateApp();
        return;
    }
    platform::Engine& game = engine();
    // The hold is shared with the callback, not kept in this object. Zero means no cover is open,
    // so repeated "hidden" calls open just one, and the exchange resets it for the next time.
    auto hideHold = std::make_shared<platform::Covers::Id>(0);
    social.init(
        [&social, &game] {
            if (social.isInitialized())
                social.activateApp();
            else
                game.log().write("Failed to Initialize the social SDK");
        },
        [&game, hideHold](bool gameShown) {
            // The SDK's own screens hide the game: it stands still until they are gone.
            if (!gameShown && *hideHold == 0)
                *hideHold = game.covers().open({});
            else if (gameShown)
                game.covers().close(std::exchange(*hideHold, 0));
        });
}

// The listener captures this object, so it is taken off again on disable and on destruction.
void AdScript::onEnable() {
    if (Instance == this)
        adsOf(engine()).setListener([this](const platform::AdEvent& event) { onAdEvent(event); });
}

void AdScript::onDisable() {
    if (Instance == this)
        adsOf(engine()).setListener({});
}

void AdScript::start() {
    if (Instance != this)
        return;
    platform::AdMediation& ads = adsOf(engine());
    ads.init(adAppKey);
    ads.validateIntegration();
    // Given as a function, so the promotion is worked out from the player's progress at the time
    // of the call.
    ads.setHousePromotions([this] { return promotion(); });
    requestInterstitial();
    engine().sdks().attribution().connect(attributionKey);
    engine().sdks().gameServices().activate();
}

// Covers still held are released here, since no later event could reach this object to do it and
// the game would stay covered.
void AdScript::onDestroy() {
    if (Instance == this) {
        adsOf(engine()).setListener({});
        release(rewardHold_);
        release(interstitialHold_);
    }
    platform::releaseInstance(Instance, *this);
}

void AdScript::onApplicationPause(bool paused) {
    if (Instance != this)
        return;
    adsOf(engine()).onApplicationPause(paused);
    if (!paused)
        engine().sdks().attribution().connect(attributionKey);
}

// The house ads promote the next world the player has not reached yet.
platform::HousePromotion AdScript::promotion() const {
    // With highestLevel 25 and five worlds, reached is 25 / 10 + 1 = 3, so world 4 is shown, its
    // first level is 31 and the text asks for level 30. Without a player, world 1 counts as
    // reached.
    const PlayerScript* player = PlayerScript::instance;
    const LevelManagerScript* course = LevelManagerScript::instance;
    const int reached = player != nullptr ? player->highestLevel / kLevelsPerWorld + 1 : 1;
    const int worlds = course != nullptr ? static_cast<int>(course->allWorlds.size()) : 0;
    // Returning here also keeps the clamp below valid, as its upper bound must not be less than 1.
    if (worlds == 0)
        return {"BEAT YOUR BEST",
                "Every world is open. How fast can your bird fly?",
                platform::Color::rgb8(0xFF8A3D),
                {}};
    // The card shows the world it promotes; with every world open, the last one.
    const int shown = std::clamp(reached + 1, 1, worlds);
    // Captures the number by value, because the drawing runs after this method has returned.
    // Postcards count from zero, worlds on the card from one.
    const auto art = [shown](platform::Object& frame, platform::Vec2 size) {
        WorldPostcard::of(shown - 1).draw(frame, size);
    };
    if (reached >= worlds)
        return {"BEAT YOUR BEST", "Every world is open. How fast can your bird fly?",
                platform::Color::rgb8(0xFF8A3D), art};
    const int firstLevel = (shown - 1) * kLevelsPerWorld + 1;
    return {"WORLD " + std::to_string(shown) + " AWAITS",
            "Finish level " + std::to_string(firstLevel - 1) + " to fly in a new world.",
            course->allWorlds[static_cast<std::size_t>(shown - 1)].sky, art};
}

// ---- Interstitials and the review ----------------------------------------------------------

void AdScript::showInterstitial() {
    if (!DEBUG_REVIEW_TEST) {
        DEBUG_REVIEW_TEST = true;
        engine().log().write("showing request store review");
    }
    reviewNum_ += 1;
    const int level = PlayerScript::instance != nullptr ? PlayerScript::instance->selectedLevel : 0;
    // A review level takes the place of the ad and returns before adNum_ grows, so it does not
    // count towards the four requests.
    if (level == review1Count || level == review2Count || level == review3Count) {
        engine().log().write("showing store review...");
        if (auto* popup = object().get<PopupView>())
            popup->OnDialogNeutral();
        return;
    }
    adNum_ += 1;
    // The count restarts even when no ad is ready; that turn is then used for loading, and the
    // next chance to show comes four counted requests later.
    if (adNum_ == kRequestsPerInterstitial) {
        adNum_ = 0;
        if (hasInterstitialAd())
            adsOf(engine()).showInterstitial();
        else
            requestInterstitial();
    } else if (!hasInterstitialAd()) {
        requestInterstitial();
    }
}

void AdScript::requestInterstitial() {
    adsOf(engine()).loadInterstitial();
}

void AdScript::showBanner() {
    if (neverShowAd)
        stopBanner();
    else
        adsOf(engine()).loadBanner();
}

void AdScript::stopBanner() {
    adsOf(engine()).hideBanner();
}

bool AdScript::hasInterstitialAd() const {
    return adsOf(engine()).isInterstitialReady();
}

bool AdScript::hasRewardAd() const {
    return adsOf(engine()).isRewardedVideoAvailable();
}

// ---- Rewarded videos -----------------------------------------------------------------------

void AdScript::levelStarted() {
    // coinDouble says what the next video pays for: coins if set, otherwise a continued run.
    // coinsDoubled_ limits the doubling to once a level.
    coinDouble = false;
    coinsDoubled_ = false;
}

void AdScript::showReward() {
    if (rewardAsked_)
        return;  // one video at a time; the game is covered until it ends
    // A reward is earned only by the show that starts now.
    checkWatched = false;
    // Zero stands for "asked for, but not opened yet"; the opening event fills in the real show
    // id.
    rewardShow_ = 0;
    rewardAsked_ = true;
    // The cover opens before the availability check, so the failure path below has a hold to
    // release and both ways out leave the same state.
    rewardHold_ = engine().covers().open({});
    if (!hasRewardAd()) {
        rewardFailed();  // nothing to show: never leave the game standing still
        return;
    }
    adsOf(engine()).showRewardedVideo();
}

void AdScript::onAdEvent(const platform::AdEvent& event) {
    using Type = platform::AdEventType;
    switch (event.type) {
        case Type::InterstitialOpened:
            // A repeated opening event must not overwrite the id, or the first cover could no
            // longer be closed.
            if (interstitialHold_ == 0)
                interstitialHold_ = engine().covers().open({});
            break;
        case Type::InterstitialClosed:
            release(interstitialHold_);
            requestInterstitial();
            break;
        case Type::RewardedOpened:
            // The first opening after a request binds its show id. Reward and close events with
            // another id are ignored, so a late event of an earlier show cannot pay out or end
            // this one.
            if (rewardAsked_ && rewardShow_ == 0) {
                rewardShow_ = event.show;
                checkWatched = false;
            }
            break;
        case Type::Rewarded:
            if (rewardAsked_ && event.show == rewardShow_)
                checkWatched = true;
            break;
        case Type::RewardedClosed:
            if (rewardAsked_ && event.show == rewardShow_)
                rewardClosed();
            break;
        case Type::RewardedShowFailed:
            // A failure counts only before the show has opened; after that, the close event
            // decides.
            if (rewardAsked_ && rewardShow_ == 0)
                rewardFailed();
            break;
        default:
            break;  // the other events need nothing of the game
    }
}

// The request is cleared and the cover released before the outcome is acted on. A reward event
// must come before the close, because afterwards rewardAsked_ is false and it is dropped. Closing
// early ends the run if the video was for a continue, but changes nothing if it was for coins.
void AdScript::rewardClosed() {
    rewardAsked_ = false;
    rewardShow_ = 0;
    release(rewardHold_);
    const bool watched = std::exchange(checkWatched, false);
    if (watched && coinDouble)
        grantDoubleCoins();
    else if (watched)
        grantContinue();
    else if (!coinDouble)
        endRun();
}

// Reached from a failed show and from a request with no video available. Only the continue offer
// ends the run; a failed coin doubling leaves the level's result alone.
void AdScript::rewardFailed() {
    rewardAsked_ = false;
    rewardShow_ = 0;
    checkWatched = false;
    release(rewardHold_);
    engine().log().write("rewarded video failed to show");
    if (!coinDouble)
        endRun();
}

// Puts the run back under way: ten more seconds, the level marked as started, the video offer
// hidden, new letters and the bird moving. Each manager is checked separately, so a missing one
// skips just its own steps.
void AdScript::grantContinue() {
    StatsManagerScript* stats = StatsManagerScript::instance;
    Master* board = Master::master;
    if (stats != nullptr)
        startSequence(stats->addTime(kContinueSeconds), *stats);
    if (board != nullptr)
        board->startedLevel = true;
    if (stats != nullptr)
        stats->hideVideo();
    if (board != nullptr)
        board->newLettersButton();
    if (LevelManagerScript* course = LevelManagerScript::instance)
        course->startMoving();
}

void AdScript::grantDoubleCoins() {
    Master* board = Master::master;
    if (board == nullptr)
        return;
    if (coinsDoubled_) {
        engine().log().write("coins of this level were doubled already");
        return;
    }
    // Set before anything is paid, so a second video in the same level finds it and adds nothing.
    coinsDoubled_ = true;
    if (platform::Text* label = board->collectedCoins) {
        label->text = std::to_string(2 * board->currentCoins);
        platform::Tweens& tweens = engine().tweens();
        const platform::Vec3 big{2, 2, 2};
        // The label grows to double size in 0.15 s; the second tween waits that long and brings it
        // back, 0.3 s in all.
        tweens.scale(label->object(), big, kCoinPop).setEase(platform::Ease::InOutFlash);
        tweens.scale(label->object(), platform::Vec3::one(), kCoinPop)
            .setDelay(kCoinPop)
            .setEase(platform::Ease::InOutFlash);
    }
    // Adds the level's coins once more, not the doubled sum: with 20 coins the label reads 40 and
    // 20 are passed on.
    if (PlayerScript* player = PlayerScript::instance)
        player->updateCoins(board->currentCoins);
}

void AdScript::endRun() {
    if (StatsManagerScript* stats = StatsManagerScript::instance)
        stats->hideVideo();
    if (Master* board = Master::master)
        board->GameOver();
}

// Takes the hold by reference and zeroes it, so a second release cannot close the same id again.
void AdScript::release(platform::Covers::Id& hold) {
    engine().covers().close(std::exchange(hold, 0));
}

}  // namespace plumtrel
