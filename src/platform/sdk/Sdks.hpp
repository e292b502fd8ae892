#pragma once
#include <memory>

#include "platform/sdk/ServiceSettings.hpp"

namespace platform {

class AdMediation;
class Attribution;
class Engine;
class GameServices;
class NativeDialog;
class Social;

// The outside SDKs the game talks to, with their settings. Each is an interface; the engine
// installs the local providers, which show the game's own house ads and dialogs and write to
// the log what they would send.
class Sdks {
  public:
    Sdks(Engine& engine, ServiceSettings settings);
    ~Sdks();

    ServiceSettings& settings() { return settings_; }
    AdMediation& ads() { return *ads_; }
    Attribution& attribution() { return *attribution_; }
    Social& social() { return *social_; }
    GameServices& gameServices() { return *gameServices_; }
    NativeDialog& dialog() { return *dialog_; }

  private:
    ServiceSettings settings_;  // read by the providers at each show
    std::unique_ptr<AdMediation> ads_;
    std::unique_ptr<Attribution> attribution_;
    std::unique_ptr<Social> social_;
    std::unique_ptr<GameServices> gameServices_;
    std::unique_ptr<NativeDialog> dialog_;
};

}  // namespace platform
