#pragma once
#include <cstddef>     // Required for: std::size_t
#include <functional>  // Required for: std::function
#include <string>
#include <vector>

namespace platform {

struct DialogButton {
    std::string label;              // what the button says
    std::string name;               // its object's name, for scripts and tests
    std::function<void()> onPress;  // called once the dialog has closed
};

struct DialogRequest {
    std::string title;
    std::string message;
    std::vector<DialogButton> buttons;  // one to three
    std::size_t backButton = 0;         // the button the back key stands for
};

// A dialog with a title, a message and up to three buttons; every button closes it and then
// calls its callback. The game stands still while it is open.
class NativeDialog {
  public:
    virtual ~NativeDialog() = default;
    // Returns false (and opens nothing) for a request with no button or more than three.
    virtual bool show(DialogRequest request) = 0;
    virtual bool isOpen() const = 0;
    // The open dialog's request, or nothing.
    virtual const DialogRequest* current() const = 0;
};

}  // namespace platform
