#pragma once
#include "platform/core/Covers.hpp"
#include "platform/sdk/AdCard.hpp"
#include "platform/sdk/AdMediation.hpp"

namespace platform {

class Engine;
class Object;
struct ServiceSettings;

// The ad SDK of a game without an ad network: it fills every slot with house advertisements,
// the game's own promotions, drawn as cards over the game. An interstitial covers the game
// and closes with its close button once its delay has passed; a rewarded video plays a bar
// for its length, reports the reward, and closes a moment later (or early, unrewarded, with
// the close button or the back key). With an empty app key nothing is ever ready and every
// show fails at once.
class HouseAdProvider : public AdMediation {
  public:
    HouseAdProvider(Engine& engine, const ServiceSettings& settings);

    void init(const std::string& appKey) override;
    void validateIntegration() override;
    void setListener(Listener listener) override { listener_ = std::move(listener); }
    void loadInterstitial() override;
    bool isInterstitialReady() const override { return on_ && interstitialReady_; }
    void showInterstitial() override;
    bool isRewardedVideoAvailable() const override { return on_; }
    void showRewardedVideo() override;
    void loadBanner() override;
    void hideBanner() override;
    void onApplicationPause(bool paused) override;
    void setHousePromotions(std::function<HousePromotion()> next) override {
        promotions_ = std::move(next);
    }

    // The card on screen, or null.
    const AdCard* card() const { return card_; }

  private:
    void emit(AdEventType type, std::uint64_t show = 0);
    HousePromotion nextPromotion() const;
    AdCard& openCard(AdCard::Kind kind);
    void closeCard();

    Engine& engine_;
    const ServiceSettings& settings_;             // durations, read at each show
    Listener listener_;                           // the game's handler of the events
    std::function<HousePromotion()> promotions_;  // what the cards promote
    bool on_ = false;                             // initialised with a key
    bool interstitialReady_ = false;              // one is loaded and not shown yet
    bool paused_ = false;                         // the app is in the background
    std::uint64_t shows_ = 0;                     // shows so far; the id of the latest
    AdCard* card_ = nullptr;                      // the card on screen
    Object* cardRoot_ = nullptr;                  // its canvas
    Covers::Id cover_ = 0;                        // its hold on the game
    Object* banner_ = nullptr;                    // the banner's canvas while shown
};

}  // namespace platform
