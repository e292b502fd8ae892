#include "platform/sdk/Sdks.hpp"

#include "platform/core/Engine.hpp"
#include "platform/sdk/HouseAdProvider.hpp"
#include "platform/sdk/InGameDialog.hpp"
#include "platform/sdk/LocalAttribution.hpp"
#include "platform/sdk/LocalGameServices.hpp"
#include "platform/sdk/LocalSocial.hpp"

namespace platform {

// settings_ must stay declared before ads_: the ad provider keeps a reference to it, so it has to
// be built first and destroyed last.
Sdks::Sdks(Engine& engine, ServiceSettings settings)
    : settings_(std::move(settings)),
      ads_(std::make_unique<HouseAdProvider>(engine, settings_)),
      attribution_(std::make_unique<LocalAttribution>(engine.log())),
      social_(std::make_unique<LocalSocial>(engine.log())),
      gameServices_(std::make_unique<LocalGameServices>(engine.log())),
      dialog_(std::make_unique<InGameDialog>(engine)) {}

// Defined here because unique_ptr needs the complete interface types to delete them, and the
// header only declares them.
Sdks::~Sdks() = default;

}  // namespace platform
