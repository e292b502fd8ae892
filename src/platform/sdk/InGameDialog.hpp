#pragma once
#include "platform/core/Covers.hpp"
#include "platform/sdk/NativeDialog.hpp"

namespace platform {

class Engine;
class Object;

// The dialog facility drawn by the game itself: a card with the title, the message and a row
// of buttons over a dimmed, frozen game. A button closes the card and then calls its callback;
// the back key presses the request's back button.
class InGameDialog : public NativeDialog {
  public:
    explicit InGameDialog(Engine& engine) : engine_(engine) {}

    bool show(DialogRequest request) override;
    bool isOpen() const override { return root_ != nullptr; }
    const DialogRequest* current() const override { return isOpen() ? &request_ : nullptr; }

  private:
    void press(std::size_t button);

    Engine& engine_;
    DialogRequest request_;   // the open dialog
    Object* root_ = nullptr;  // its canvas
    Covers::Id cover_ = 0;    // its hold on the game
};

}  // namespace platform
