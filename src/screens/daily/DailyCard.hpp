#pragma once
#include "platform/core/Component.hpp"

namespace platform {
class Engine;
class Object;
class Text;
}  // namespace platform

namespace plumtrel {

// The card after a daily run, over the level's result: the day's share text, whether the run
// was the scored attempt or practice, SHARE ("ShareButton": the text to the clipboard, or the
// browser's share sheet) and MENU ("DailyMenuButton": back to the menu). It shows once the
// finished daily run reaches its result and goes when the daily race is left.
class DailyCard : public platform::Behaviour<DailyCard> {
  public:
    platform::Object* card = nullptr;      // the card's root, shown while it is up
    platform::Text* resultText = nullptr;  // the share text, a part a line
    platform::Text* noteText = nullptr;    // "TODAY'S RESULT" or that a practice run changed none
    platform::Text* shareText = nullptr;   // what SHARE did: "COPIED" or "SHARED"

    // The text the card shares: today's scored result, else the last run's.
    std::string textToShare() const;
    void share();
    void toMenu();
    void update() override;

  private:
    void show();
};

// Builds the card on its own canvas ("DailyCard") over the level's screens, hidden.
DailyCard& buildDailyCard(platform::Engine& engine);

// The menu's DAILY button ("DailyButton") above the level list; its label says when today's
// scored attempt is spent and runs are practice.
platform::Object& buildDailyButton(platform::Object& menuCanvas);

}  // namespace plumtrel
