#pragma once
#include "platform/core/Component.hpp"

namespace plumtrel {

// Advertising. Until an ad provider is built in, the game asks for its ads at the places
// where they belong and this component counts the requests and shows nothing: no interstitial
// covers the game and no rewarded video pays a reward.
class AdScript : public platform::Behaviour<AdScript> {
  public:
    static AdScript* Instance;  // the game's one ad component

    bool coinDouble = false;      // the pending rewarded video would double the level's coins
    int interstitialsAsked = 0;   // showInterstitial calls so far
    int rewardedVideosAsked = 0;  // showReward calls so far

    void showInterstitial();  // between levels: on the next level and on a retry
    void showReward();        // the rewarded video; with no provider it never completes

    void created() override;
    void onDestroy() override;
};

}  // namespace plumtrel
