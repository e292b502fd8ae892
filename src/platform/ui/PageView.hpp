#pragma once
#include <functional>

#include "platform/ui/ChangeCause.hpp"
#include "platform/ui/ScrollingView.hpp"

namespace platform {

// Pages side by side, one view wide, that the player drags left and right. On release the view
// snaps to the nearest page, or turns one page on when flung. The pages are the children of
// `content` (by default the view's first child): the view puts page i at i view widths and
// slides the content. Each time it comes to rest on another page it raises onPageChanged, with
// ChangeCause::Player after a drag and ChangeCause::Code after goToPage, so a handler of the
// player's choice can leave the game's own page moves alone.
class PageView : public ScrollingView {
  public:
    Object* content = nullptr;  // holds the pages; null: the view's first child
    int startPage = 0;          // where it starts, with no event

    std::function<void(int page, ChangeCause)> onPageChanged;

    int page() const { return page_; }  // the page it last came to rest on
    int pageCount() const;
    // Slides to the page over `seconds` (0: at the next tween pass).
    void goToPage(int page, float seconds = kGoToSeconds);

    static constexpr float kGoToSeconds = 0.3f;

    PageView();
    void created() override;
    void start() override;
    void update() override;
    std::unique_ptr<Component> clone() const override;
    void remapReferences(const ObjectMap& map) override;

  private:
    Object* contentObject() const;
    float pageWidth() const;
    float fingerOf(Vec2 screenPoint) const override;
    float itemLength() const override { return pageWidth(); }
    void layoutPages();

    int page_ = 0;  // the page of the last rest
};

}  // namespace platform
