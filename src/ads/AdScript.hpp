#pragma once
#include <cstdint>  // Required for: std::uint64_t
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Covers.hpp"

namespace platform {
struct AdEvent;
struct HousePromotion;
}  // namespace platform

namespace plumtrel {

// The game's one contact with the advertising and marketing SDKs. It sets them up, decides
// when an interstitial is shown between levels (every fourth request) and when the store
// review is asked for instead, and turns a rewarded video into its reward: ten more seconds
// for a run whose clock ran out, or the level's coins once more. It lives on an object that
// survives scene changes, with the rate dialog (PopupView) beside it.
class AdScript : public platform::Behaviour<AdScript> {
  public:
    static AdScript* Instance;  // the game's one ad component

    bool neverShowAd = false;  // the banner is hidden instead of loaded
    int review1Count = 10;     // levels heading for which the review is asked for
    int review2Count = 30;
    int review3Count = 80;
    bool DEBUG_REVIEW_TEST = false;  // the first interstitial request has been logged
    std::string adAppKey;            // the ad SDK's app key (from the services settings)
    std::string attributionKey;      // the attribution SDK's key (likewise)
    bool coinDouble = false;         // the next rewarded video doubles coins, else continues
    bool checkWatched = false;       // the rewarded video on show has granted its reward

    void showInterstitial();  // the next-level and retry buttons, before their transition
    void showReward();        // the double-coins and continue buttons, after coinDouble
    void requestInterstitial();
    void showBanner();
    void stopBanner();
    bool hasInterstitialAd() const;
    bool hasRewardAd() const;
    // A level starts: the pending video is a continue again, and its coins may be doubled once.
    void levelStarted();

    void created() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

  private:
    void onAdEvent(const platform::AdEvent& event);
    void rewardClosed();
    void rewardFailed();
    void grantContinue();
    void grantDoubleCoins();
    void endRun();
    void release(platform::Covers::Id& hold);
    platform::HousePromotion promotion() const;

    int adNum_ = 0;                              // interstitial requests since the last show
    int reviewNum_ = 0;                          // interstitial requests in all
    bool rewardAsked_ = false;                   // a rewarded video was asked for and has not ended
    std::uint64_t rewardShow_ = 0;               // the SDK's show of that video, once it opened
    bool coinsDoubled_ = false;                  // this level's coins were doubled already
    platform::Covers::Id rewardHold_ = 0;        // the game stands still for the video
    platform::Covers::Id interstitialHold_ = 0;  // ... and for an interstitial
};

}  // namespace plumtrel
