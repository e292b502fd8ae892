#pragma once

namespace platform {
class Settings;
}

namespace plumtrel {

// The SAFE DICTIONARY setting: while it is on, the hidden words (offensive words and slurs) are
// not words, so the board never takes them, and nothing built on the dictionary (the longest
// word on the end card, hints, the tutorial's words) shows or suggests them. It is on unless the
// player switched it off, and kept under "SafeDictionary" (1 on, 0 off) with the other settings.
class SafeDictionary {
  public:
    static constexpr const char* key = "SafeDictionary";

    // Whether the setting is on in `settings`; on when it has never been set.
    static bool isOn(const platform::Settings& settings);
    // Makes the dictionary follow the setting; the board does at every scene start.
    static void apply(const platform::Settings& settings);
    // Switches the setting and the dictionary over; returns whether it is now on.
    static bool toggle(platform::Settings& settings);
};

}  // namespace plumtrel
