// The page view: where it starts, how drags and flings turn pages, and that a page change asked
// for in code is told apart from one made by the player.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Input.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PageView.hpp"
#include "platform/ui/RectMask.hpp"
#include "support/Harness.hpp"

namespace {

using platform::ChangeCause;
using platform::Object;
using platform::PageView;
using platform::Vec2;

struct Change {
    int page;
    ChangeCause cause;
    friend bool operator==(const Change&, const Change&) = default;
};

struct Pages : ::testing::Test {
    std::vector<Change> changes;
    platform::Harness harness;  // one pixel per canvas unit
    PageView* view = nullptr;
    Object* content = nullptr;

    platform::Engine& engine() { return harness.engine(); }
    // Five pages 800 units wide, starting on page 2.
    void SetUp() override {
        engine().scenes().add("ui", [&](platform::Scene& scene) {
            Object& canvas = scene.create("canvas");
            canvas.makeRect();
            canvas.add<platform::CanvasScaler>();
            Object& pager = canvas.createChild("pager");
            pager.makeRect().sizeDelta = {800, 400};
            pager.add<platform::RectMask>();
            content = &pager.createChild("pages");
            content->makeRect().sizeDelta = {800, 400};
            for (int i = 0; i < 5; ++i) {
                Object& page = content->createChild("page" + std::to_string(i));
                page.makeRect().sizeDelta = {800, 400};
                page.add<platform::Image>();
            }
            view = &pager.add<PageView>();
            view->startPage = 2;
            view->onPageChanged = [this](int page, ChangeCause cause) {
                changes.push_back({page, cause});
            };
        });
        engine().scenes().loadNow("ui");
        harness.frames(1);
    }
    // Moves the finger by `units` along x over `seconds`, optionally holding still before
    // letting go, then waits for the view to settle.
    void swipe(float units, double seconds, bool hold) {
        harness.press("pager");
        Vec2 from = engine().input().pointerPosition();
        int steps = static_cast<int>(seconds * 60);
        for (int i = 1; i <= steps; ++i)
            harness.dragToPoint(from + Vec2{units * static_cast<float>(i) / steps, 0});
        if (hold)
            harness.seconds(0.5);
        harness.release();
        harness.seconds(1);
    }
};

TEST_F(Pages, ItStartsOnItsStartPageWithNoEvent) {
    EXPECT_EQ(view->page(), 2);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(content->anchoredPosition().x, -1600.0f);
    EXPECT_EQ(content->child(3).anchoredPosition().x, 2400.0f);
}

TEST_F(Pages, DragsAndFlingsTurnAtMostOnePage) {
    struct Case {
        const char* what;
        float units;
        double seconds;
        bool hold;
        int page;  // from page 2
    };
    std::vector<Case> cases = {
        {"a short drag springs back", -300, 0.5, true, 2},
        {"past half a page turns it", -500, 0.5, true, 3},
        {"and back the other way", 500, 0.5, true, 1},
        {"a quick flick turns it", -150, 0.1, false, 3},
        {"the other way too", 150, 0.1, false, 1},
        {"a long fast swipe still turns one", -2400, 0.2, false, 3},
    };
    for (const Case& c : cases) {
        view->goToPage(2, 0.0f);
        harness.frames(1);
        changes.clear();
        swipe(c.units, c.seconds, c.hold);
        EXPECT_EQ(view->page(), c.page) << c.what;
        EXPECT_EQ(content->anchoredPosition().x, -800.0f * static_cast<float>(c.page)) << c.what;
        if (c.page == 2)
            EXPECT_TRUE(changes.empty()) << c.what;
        else
            EXPECT_EQ(changes, (std::vector<Change>{{c.page, ChangeCause::Player}})) << c.what;
    }
}

TEST_F(Pages, GoToPageSlidesThereAndTellsItCameFromTheCode) {
    view->goToPage(4, 0.3f);
    harness.frames(18);
    EXPECT_TRUE(changes.empty());
    EXPECT_LT(content->anchoredPosition().x, -1600.0f);
    harness.frames(1);
    EXPECT_EQ(changes, (std::vector<Change>{{4, ChangeCause::Code}}));
    view->goToPage(4, 0.3f);  // already there: nothing changes
    view->goToPage(9, 0.3f);  // past the last page: the last page
    harness.seconds(1);
    EXPECT_EQ(changes.size(), 1u);
    swipe(-300, 0.1, false);  // flung past the end
    EXPECT_EQ(view->page(), 4);
    EXPECT_EQ(changes.size(), 1u);
}

}  // namespace
