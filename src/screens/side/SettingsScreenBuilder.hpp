#pragma once

namespace platform {
class Object;
}

namespace plumtrel {

class UIManagerScript;

// Builds the settings screen under `canvas` for the 1080 x 1920 reference canvas and hands it
// to the screen manager: the dimming backdrop, and a panel with SOUND ON / OFF
// ("MuteButton"), FOLLOW US ("TwitterButton", the studio's social page), JOIN THE CHAT
// ("DiscordButton", the chat server's invite), SAFE DICTIONARY ON / OFF ("DictionaryButton"),
// DELETE PROGRESS ("DeleteButton", with its confirmation "DeleteYesButton" and
// "DeleteNoButton") and BACK ("SettingsBackButton"). With the development keys on it also
// offers the developer's reset ("DebugButton", then "DebugYesButton" or "DebugNoButton").
// The two links are the settings "StudioLink" and "ChatLink" when they are set, else the
// studio's own addresses; only https:// addresses are ever opened.
void buildSettingsScreen(platform::Object& canvas, UIManagerScript& screens);

}  // namespace plumtrel
