#include "ads/AdScript.hpp"

#include "platform/core/Singleton.hpp"

namespace plumtrel {

AdScript* AdScript::Instance = nullptr;

void AdScript::showInterstitial() {
    interstitialsAsked += 1;
}

void AdScript::showReward() {
    rewardedVideosAsked += 1;
}

void AdScript::created() {
    platform::claimInstance(Instance, *this);
}

void AdScript::onDestroy() {
    platform::releaseInstance(Instance, *this);
}

}  // namespace plumtrel
