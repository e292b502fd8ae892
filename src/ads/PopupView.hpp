#pragma once
#include <string>

#include "platform/core/Component.hpp"

namespace plumtrel {

// The rate dialog: asks the player for a store rating, with "Rate app", "later" and
// "No, thanks". Nothing is stored, so it opens again at the next request on a review level.
class PopupView : public platform::Behaviour<PopupView> {
  public:
    std::string storeUrl;  // the app's store page (from the services settings)

    void OnDialogNeutral();  // opens the rate dialog

    void created() override;
};

}  // namespace plumtrel
