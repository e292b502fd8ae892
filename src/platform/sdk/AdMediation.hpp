#pragma once
#include <cstdint>     // Required for: std::uint64_t
#include <functional>  // Required for: std::function
#include <string>

#include "platform/core/Math.hpp"

namespace platform {

// What an ad-mediation SDK reports. Events are delivered on the main thread, during the call
// or frame in which they happen.
class Object;

enum class AdEventType {
    InterstitialReady,
    InterstitialLoadFailed,
    InterstitialShowSucceeded,
    InterstitialShowFailed,
    InterstitialClicked,
    InterstitialOpened,
    InterstitialClosed,
    RewardedOpened,
    RewardedClosed,
    RewardedAvailabilityChanged,
    RewardedStarted,
    RewardedEnded,
    Rewarded,
    RewardedShowFailed,
    BannerLoaded,
    BannerLoadFailed,
    BannerClicked,
    BannerScreenPresented,
    BannerScreenDismissed,
    BannerLeftApplication,
};

struct AdEvent {
    AdEventType type;
    std::uint64_t show = 0;  // which show of a rewarded video or interstitial it belongs to
    bool available = false;  // RewardedAvailabilityChanged: whether a video can be shown now
};

// What a house advertisement promotes: something of the game's own.
struct HousePromotion {
    std::string title;    // "WORLD 2 AWAITS"
    std::string message;  // one or two short lines
    Color accent;         // the promotion's colour
    // Draws the promotion's picture in new children of `frame`, an interface rectangle of
    // `size` canvas units on the card; without it the card shows a disc in the accent colour.
    std::function<void(Object& frame, Vec2 size)> art;
};

// An ad-mediation SDK: interstitials, rewarded videos and a banner. Every show either opens
// (and later closes) or fails; a rewarded video that was watched through reports Rewarded
// before it reports RewardedClosed.
class AdMediation {
  public:
    using Listener = std::function<void(const AdEvent&)>;

    virtual ~AdMediation() = default;

    // Starts the SDK with the app's key; an empty key switches the ads off.
    virtual void init(const std::string& appKey) = 0;
    // Writes to the log whether the SDK is set up to show anything.
    virtual void validateIntegration() = 0;
    virtual void setListener(Listener listener) = 0;

    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;

    virtual bool isRewardedVideoAvailable() const = 0;
    virtual void showRewardedVideo() = 0;

    virtual void loadBanner() = 0;  // a banner of adaptive size at the bottom of the screen
    virtual void hideBanner() = 0;

    // The app went to the background (true) or came back (false).
    virtual void onApplicationPause(bool paused) = 0;

    // The game's own promotions, for SDKs that fill with house advertisements.
    virtual void setHousePromotions(std::function<HousePromotion()> next) = 0;
};

}  // namespace platform
