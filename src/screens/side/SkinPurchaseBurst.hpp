#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Listenings.hpp"

namespace platform {
class Image;
class Object;
}  // namespace platform

namespace plumtrel {

// Celebrates a skin bought on the skins screen: coins burst out from the preview and fade, the
// purse and the bird on its stand punch up in scale.
class SkinPurchaseBurst : public platform::Behaviour<SkinPurchaseBurst> {
  public:
    std::vector<platform::Image*> coins;    // configured: the burst's coins, waiting unseen
    platform::Object* purse = nullptr;      // the screen's coin count, punched
    platform::Object* turntable = nullptr;  // the preview's stand and bird, punched
    float reach = 330.0f;                   // how far the coins fly, canvas units
    float seconds = 0.7f;                   // the burst's length

    int bursts() const { return bursts_; }  // purchases celebrated since the screen was built

    void created() override;

  private:
    void burst();

    platform::Listenings progressEvents;  // SkinBought
    int bursts_ = 0;
};

}  // namespace plumtrel
