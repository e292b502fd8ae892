#pragma once

namespace platform {
class Object;
}

namespace plumtrel {

class PlayerScript;
class SkinManagerScript;
class UIManagerScript;

// Builds the skins screen under `canvas` for the 1080 x 1920 reference canvas: a band with
// the title, the player's coins and BACK ("SkinsBackButton"); a window onto the live preview;
// and below it the skin pages ("SkinPages", a snapping page view with one page per skin of
// `player`, each showing the skin's name and price; drag it to turn a page), the arrows
// "PrevSkinButton" and "NextSkinButton", and the buy button ("BuyButton": BUY, EQUIP or
// EQUIPPED). A page that comes to rest shows its skin.
void buildSkinsScreen(platform::Object& canvas, UIManagerScript& screens, PlayerScript& player,
                      SkinManagerScript& skins);

// The live preview in front of `camera`: the skin on show turning on its stand. It shows
// with the skins screen.
void buildSkinPreview(platform::Object& camera, UIManagerScript& screens, PlayerScript& player);

}  // namespace plumtrel
