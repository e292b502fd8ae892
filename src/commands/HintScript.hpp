#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.hpp"

namespace platform {
class Text;
}

namespace plumtrel {

// The HINT button of a level: a press shows the first letters of a word the hand can spell
// (HandHint), for `price` coins from the purse; free, once a level, while the purse is empty
// and the clock is under `freeUnder` seconds. A press that cannot be paid changes nothing but
// the caption, which says what is missing. The letters stay on show until the hand changes or
// a new game starts; a press while they show costs nothing.
class HintScript : public platform::Behaviour<HintScript> {
  public:
    static constexpr int price = 10;           // a coin tile's worth
    static constexpr float freeUnder = 10.0f;  // clock seconds under which an empty purse pays none
    static constexpr int noteFrames = 120;     // how long the caption says why a press did nothing

    static HintScript* instance;  // the level's hint, while its scene runs

    platform::Text* label = nullptr;    // "HINT", or the letters on show
    platform::Text* caption = nullptr;  // the price, "FREE", or why the last press did nothing
    std::string shown;                  // the letters on show, in capitals; empty when none
    bool freeUsed = false;              // the free hint of this game has been shown

    // The button's press, after its punch.
    void ask();
    // Whether a hint now would be the free one.
    bool freeNow() const;

    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    void show(const std::string& word);
    void refuse(std::string note, const std::string& why);
    void clear();
    void showCaption();

    std::vector<std::string> shownFor_;  // the hand the letters on show were found in
    std::string note_;                   // why the last press did nothing, while noteLeft_ runs
    int noteLeft_ = 0;                   // frames the note stays on the caption
    bool gameRan_ = false;               // the board's game ran at the last update
};

}  // namespace plumtrel
