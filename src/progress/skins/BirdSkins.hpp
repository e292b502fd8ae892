#pragma once
#include <vector>

#include "progress/PlayerScript.hpp"

namespace platform {
class RenderSettings;
}

namespace plumtrel {

// The game's bird skins, the free classic bird first, in rising price: each a colour (a shared
// material "skin" + its name) and a model of its own for the preview. The first costs the coins
// of a few levels.
std::vector<PlayerScript::oneSkin> makeBirdSkins(platform::RenderSettings& materials);

}  // namespace plumtrel
