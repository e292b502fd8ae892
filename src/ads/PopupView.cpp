/*
 * Puts the rating question in a native dialog and, on "Rate app", opens the store address read
 * from the services settings at creation.
 */
#include "ads/PopupView.hpp"

#include "platform/core/Engine.hpp"
#include "platform/io/LinkOpener.hpp"
#include "platform/io/Log.hpp"
#include "platform/sdk/NativeDialog.hpp"
#include "platform/sdk/Sdks.hpp"

namespace plumtrel {

void PopupView::created() {
    storeUrl = engine().sdks().settings().storeUrl;
    if (!storeUrl.empty())
        engine().links().allow(storeUrl);
}

void PopupView::OnDialogNeutral() {
    platform::Engine& game = engine();
    // The button handlers capture this copy and the engine, not the component, so they stay valid
    // if it is destroyed before the player answers.
    const std::string store = storeUrl;
    platform::DialogRequest request;
    request.title = "Enjoying Plumtrel?";
    request.message = "Please rate and review to support future updates!";
    request.buttons = {
        {"Rate app", "rateButton",
         [&game, store] {
             game.log().write("Rate Button pressed");
             if (store.empty())
                 game.log().write("no store address is configured");
             else
                 game.links().open(store);
         }},
        {"later", "laterButton", [&game] { game.log().write("Later Button pressed"); }},
        {"No, thanks", "noButton", [&game] { game.log().write("No Button pressed"); }},
    };
    // Index into the list above, counted from zero (0 is "Rate app", 2 "No, thanks"), so
    // reordering the buttons means changing it.
    request.backButton = 1;  // the back key means "later"
    game.sdks().dialog().show(std::move(request));
}

}  // namespace plumtrel
