#pragma once

namespace plumtrel {

// What a control that can start a game knows, kept below the buttons that carry it so that
// the level list may write it: the list marks the cell of the selected level, and the start
// button reads whether a game has already been started from the menu.
class StartControl {
  public:
    bool selected = false;                   // a start control may start a game
    static inline bool gameStarted = false;  // a game has been started from the menu

  protected:
    StartControl() = default;
    StartControl(const StartControl&) = default;
    StartControl& operator=(const StartControl&) = default;
    ~StartControl() = default;
};

}  // namespace plumtrel
