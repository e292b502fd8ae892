/*
 * Connects a scroller, whose position is measured in pages, to the objects that show the pages.
 * Drags and goToPage move the scroller; its move callback lays the pages out again, and its rest
 * callback records the page and raises the event. The page count is read from the content's
 * children and must reach the scroller before a jump or scroll, which clamp to it.
 */
#include "platform/ui/PageView.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Layout.hpp"

namespace platform {

PageView::PageView() {
    scroller_.release = Scroller::Release::Page;
    scroller_.snapSeconds = kGoToSeconds;
}

void PageView::created() {
    // Bound here rather than at construction so that a copied view talks to itself.
    scroller_.onMoved = [this] { layoutPages(); };
    scroller_.onRest = [this](int page, ChangeCause cause) {
        // Coming to rest on the same page, as after a short drag that falls back, raises no event.
        if (page == page_)
            return;
        // Stored before the handler runs, so page() already gives the new page inside it.
        page_ = page;
        if (onPageChanged)
            onPageChanged(page, cause);
    };
}

void PageView::start() {
    scroller_.setCount(pageCount());
    scroller_.jumpTo(static_cast<float>(startPage), engine().tweens());
    page_ = scroller_.nearest();
    // Needed even after the jump, which reports no move when the position stays the same, as with
    // start page 0.
    layoutPages();
}

void PageView::update() {
    scroller_.setCount(pageCount());  // pages may come and go
    ScrollingView::update();
    // Setting the count can clamp the position without reporting a move, and the view's width may
    // have changed, so the layout is redone on every update.
    layoutPages();
}

Object* PageView::contentObject() const {
    if (content != nullptr)
        return content;
    return object().childCount() > 0 ? &object().child(0) : nullptr;
}

int PageView::pageCount() const {
    Object* pages = contentObject();
    return pages != nullptr ? static_cast<int>(pages->childCount()) : 0;
}

void PageView::goToPage(int page, float seconds) {
    scroller_.setCount(pageCount());
    scroller_.scrollTo(page, seconds, engine().tweens());
}

float PageView::pageWidth() const {
    return layout::size(object(), engine().screen()).x;
}

float PageView::fingerOf(Vec2 screenPoint) const {
    return layout::screenToLocal(object(), screenPoint, engine().screen()).value_or(Vec2{}).x;
}

void PageView::layoutPages() {
    Object* pages = contentObject();
    if (pages == nullptr)
        return;
    float width = pageWidth();
    for (std::size_t i = 0; i < pages->childCount(); ++i) {
        Object& page = pages->child(i);
        page.setAnchoredPosition({static_cast<float>(i) * width, page.anchoredPosition().y});
    }
    // The content slides against the position: at width 300 and position 1.5 it sits at -450,
    // which leaves half of page 1 and half of page 2 in view.
    pages->setAnchoredPosition({-scroller_.position() * width, pages->anchoredPosition().y});
}

std::unique_ptr<Component> PageView::clone() const {
    return std::make_unique<PageView>(*this);
}

void PageView::remapReferences(const ObjectMap& map) {
    // Content that is not in the map keeps its pointer.
    if (auto found = map.find(content); found != map.end())
        content = found->second;
}

}  // namespace platform
