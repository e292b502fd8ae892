/*
 * Fills the ad-mediation interface with the game's own promotions, drawn as a card over the game
 * or a strip at its bottom edge. A show checks that nothing else is open, takes a fresh number,
 * builds the card and hangs callbacks on it; the card's own clock or a press later fires those,
 * and they become events for the listener. One card at a time is tracked by its root, its
 * component and its entry in the engine's covers, and the three are released together. Events
 * reach the listener inside the call that causes them, so state is updated before each one is
 * sent.
 */
#include "platform/sdk/HouseAdProvider.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/io/Log.hpp"
#include "platform/sdk/CoverParts.hpp"
#include "platform/sdk/ServiceSettings.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectMask.hpp"
#include "platform/ui/Text.hpp"

namespace platform {
namespace {

const Color kBackdrop = Color::black().withAlpha(0.8f);
const Color kCard = Color::rgb8(0x1E2A38);
const Color kInk = Color::white();
const Color kTrack = Color::rgb8(0x3A4A5C);
constexpr Vec2 kCardSize{900, 1240};
constexpr Vec2 kArtSize{780, 440};
constexpr Vec2 kArtPlace{0, 250};

// The promotion's picture, clipped to its frame, or a disc in its colour.
void showArt(Object& card, const HousePromotion& promotion) {
    if (!promotion.art) {
        Image& badge = cover::plate(card, "AdBadge", kArtPlace, {380, 380}, promotion.accent);
        badge.shape = Image::Shape::Circle;
        return;
    }
    Object& frame = cover::element(card, "AdArt", kArtPlace, kArtSize);
    frame.add<RectMask>();
    promotion.art(frame, kArtSize);
}

}  // namespace

HouseAdProvider::HouseAdProvider(Engine& engine, const ServiceSettings& settings)
    : engine_(engine), settings_(settings) {}

void HouseAdProvider::init(const std::string& appKey) {
    on_ = !appKey.empty();
    engine_.log().write(on_ ? "house ads: on" : "house ads: off (no app key)");
}

void HouseAdProvider::validateIntegration() {
    engine_.log().write(on_ ? "house ads: integration fine, promotions shown from the game"
                            : "house ads: integration has no app key, nothing will show");
}

void HouseAdProvider::emit(AdEventType type, std::uint64_t show) {
    if (listener_)
        listener_({type, show, type == AdEventType::RewardedAvailabilityChanged && on_});
}

HousePromotion HouseAdProvider::nextPromotion() const {
    // The game's source is asked anew for every card and every newly built banner, so successive
    // ads can differ. The fallback below has no art and therefore gets the disc.
    if (promotions_)
        return promotions_();
    return {"PLUMTREL", "Spell words, fly faster.", Color::rgb8(0xFF8A3D), {}};
}

void HouseAdProvider::loadInterstitial() {
    if (!on_) {
        emit(AdEventType::InterstitialLoadFailed);
        return;
    }
    // House promotions are packaged with the game: loading one takes no time.
    interstitialReady_ = true;
    // The ready flag is already set, so a listener may show the interstitial straight from this
    // event.
    emit(AdEventType::InterstitialReady);
}

// Builds the card and registers it as a cover, but leaves onWatched and onClose unset: the caller
// has to attach them right after, or a closed card would stay on screen and block later shows.
AdCard& HouseAdProvider::openCard(AdCard::Kind kind) {
    const bool video = kind == AdCard::Kind::Rewarded;
    const HousePromotion promotion = nextPromotion();
    cardRoot_ = &cover::canvas(engine_, video ? "RewardedAd" : "InterstitialAd", kBackdrop);
    Image& panel = cover::plate(*cardRoot_, "AdCard", {0, 0}, kCardSize, kCard);
    panel.cornerRadius = 56;
    Object& card = panel.object();
    cover::label(card, "AdTag", video ? "HOUSE AD  -  REWARDED" : "HOUSE AD", 40, {0, 560},
                 {800, 60}, kInk.withAlpha(0.6f));
    showArt(card, promotion);
    cover::label(card, "AdTitle", promotion.title, 84, {0, -40}, {820, 120}, kInk);
    cover::label(card, "AdMessage", promotion.message, 52, {0, -200}, {780, 200},
                 kInk.withAlpha(0.85f));

    AdCard& ad = card.add<AdCard>();
    ad.kind = kind;
    // For a video this is the playing time, for an interstitial the wait before it can be closed.
    ad.length = video ? settings_.rewardedSeconds : settings_.interstitialCloseDelay;
    ad.linger = settings_.rewardedLinger;
    // A card opened while the app is in the background starts with its clock stopped.
    ad.paused = paused_;
    ad.countdown = &cover::label(card, "AdCountdown", "", 44, {0, -470}, {820, 70}, kInk);
    if (video) {
        cover::plate(card, "AdProgressTrack", {0, -380}, {760, 36}, kTrack).cornerRadius = 18;
        Image& bar = cover::plate(card, "AdProgress", {0, -380}, {760, 36}, promotion.accent);
        bar.cornerRadius = 18;
        bar.fill = Image::Fill::Horizontal;
        bar.fillAmount = 0.0f;
        ad.progress = &bar;
    }
    // The drawn X stays small in the card's corner; its touch area is a finger wide.
    ad.closeButton = &cover::button(card, "adCloseButton", "X", {365, 545}, {110, 110},
                                    kInk.withAlpha(0.9f), kCard, [&ad] { ad.close(); });
    // The area is a child of the button, so it is hidden and shown along with it.
    cover::hitArea(*ad.closeButton, {cover::kFinger, cover::kFinger});
    // Set at once instead of waiting for the card's first update: a video shows its X immediately,
    // an interstitial with a delay hides it. It relies on kind and length being filled in above.
    ad.closeButton->setActive(ad.closable());
    cover::popIn(engine_, card);
    card_ = &ad;
    // Both functions hold the card by reference, so the entry must be closed before the card is
    // destroyed.
    cover_ = engine_.covers().open({video ? "rewarded" : "interstitial",
                                    [&ad] { return ad.secondsLeft(); }, [&ad] { ad.close(); }});
    return ad;
}

// Unregisters the cover first, then destroys the tree. Clearing card_ is what lets the next show
// through.
void HouseAdProvider::closeCard() {
    engine_.covers().close(cover_);
    cover_ = 0;
    if (cardRoot_ != nullptr)
        engine_.destroy(*cardRoot_);
    cardRoot_ = nullptr;
    card_ = nullptr;
}

void HouseAdProvider::showInterstitial() {
    if (!isInterstitialReady() || card_ != nullptr) {
        emit(AdEventType::InterstitialShowFailed);
        return;
    }
    // One load pays for one show; the next needs another loadInterstitial().
    interstitialReady_ = false;
    const std::uint64_t show = ++shows_;
    AdCard& ad = openCard(AdCard::Kind::Interstitial);
    // The number is captured by value because shows_ moves on with later shows. The card is gone
    // before the event goes out, so a listener may open the next one from it.
    ad.onClose = [this, show] {
        closeCard();
        emit(AdEventType::InterstitialClosed, show);
    };
    emit(AdEventType::InterstitialOpened, show);
    emit(AdEventType::InterstitialShowSucceeded, show);
}

void HouseAdProvider::showRewardedVideo() {
    if (!isRewardedVideoAvailable() || card_ != nullptr) {
        // A refused video uses up a number too: with shows_ at 4 the failure is reported as 5 and
        // the next show becomes 6.
        emit(AdEventType::RewardedShowFailed, ++shows_);
        return;
    }
    const std::uint64_t show = ++shows_;
    AdCard& ad = openCard(AdCard::Kind::Rewarded);
    // Runs when the video reaches its length, while the card is still up for its linger.
    ad.onWatched = [this, show] {
        emit(AdEventType::RewardedEnded, show);
        emit(AdEventType::Rewarded, show);
    };
    // Closing early comes here without onWatched, so the listener gets RewardedClosed with no
    // Rewarded before it.
    ad.onClose = [this, show] {
        closeCard();
        emit(AdEventType::RewardedClosed, show);
    };
    emit(AdEventType::RewardedOpened, show);
    emit(AdEventType::RewardedStarted, show);
}

void HouseAdProvider::loadBanner() {
    if (!on_) {
        emit(AdEventType::BannerLoadFailed);
        return;
    }
    // A banner already up is kept with its promotion, and a repeated load just reports success
    // again.
    if (banner_ == nullptr) {
        // A strip along the bottom that leaves the game running and takes no presses.
        banner_ = &cover::canvas(engine_, "BannerAd", Color::black().withAlpha(0.0f));
        // Child 0 is the full-screen backdrop made by cover::canvas(). Though invisible here, it
        // would otherwise take the game's presses.
        banner_->child(0).get<Image>()->raycastTarget = false;
        const HousePromotion promotion = nextPromotion();
        Object& strip = cover::element(*banner_, "BannerStrip", {}, {0, 150});
        RectTransform& rect = *strip.rect();
        // The anchors span the bottom edge, so the width of 0 above means no more than the
        // canvas's own width. With the pivot at the bottom, the 150 units rise from that edge.
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 0};
        rect.pivot = {0.5f, 0};
        auto& image = strip.add<Image>();
        image.color = promotion.accent;
        image.cornerRadius = 0;
        image.raycastTarget = false;
        cover::label(strip, "BannerText", promotion.title, 56, {}, {1000, 150}, kInk);
    }
    emit(AdEventType::BannerLoaded);
}

void HouseAdProvider::hideBanner() {
    if (banner_ != nullptr)
        engine_.destroy(*banner_);
    // With the pointer cleared, the next loadBanner() builds a new strip with a new promotion.
    banner_ = nullptr;
}

void HouseAdProvider::onApplicationPause(bool paused) {
    // Remembered as well as passed on, for a card that opens before the app resumes.
    paused_ = paused;
    if (card_ != nullptr)
        card_->paused = paused;
    engine_.log().write(paused ? "house ads: paused with the app" : "house ads: resumed");
}

}  // namespace platform
