// The cell list: cells laid out along a continuous position and recycled, drags that glide and
// snap to an item, tweens to an item, and the rests it reports.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Input.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/CellListView.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ListCell.hpp"
#include "platform/ui/RectMask.hpp"
#include "support/Harness.hpp"

namespace {

using platform::CellListView;
using platform::ChangeCause;
using platform::Object;
using platform::Vec2;

// A cell that notes what it is told and the taps it gets.
class NoteCell : public platform::ListCell {
  public:
    explicit NoteCell(std::vector<std::string>* notes = nullptr) : notes_(notes) {}
    void updateContent(int item) override {
        ++contentUpdates;
        if (notes_ != nullptr)
            notes_->push_back("show " + std::to_string(item));
    }
    void updatePosition(float at) override { position = at; }
    bool handlesPointer() const override { return true; }
    void onPointerUp(const platform::PointerEvent& event) override {
        if (event.over == &object() && notes_ != nullptr)
            notes_->push_back("tap " + std::to_string(dataIndex()));
    }
    std::unique_ptr<platform::Component> clone() const override {
        return std::make_unique<NoteCell>(*this);
    }
    float position = -1.0f;  // the last position given
    int contentUpdates = 0;

  private:
    std::vector<std::string>* notes_;
};

struct Rest {
    int item;
    ChangeCause cause;
    friend bool operator==(const Rest&, const Rest&) = default;
};

struct CellList : ::testing::Test {
    std::vector<std::string> notes;
    std::vector<Rest> rests;
    std::vector<std::string> hooks;
    platform::Harness harness;  // the default screen: one pixel per canvas unit
    CellListView* list = nullptr;

    platform::Engine& engine() { return harness.engine(); }
    // An 80-item list 1000 units long across the canvas centre, five items to a view.
    void build(CellListView::Axis axis = CellListView::Axis::Horizontal) {
        engine().scenes().add("ui", [&](platform::Scene& scene) {
            Object& canvas = scene.create("canvas");
            canvas.makeRect();
            canvas.add<platform::CanvasScaler>();
            Object& view = canvas.createChild("list");
            view.makeRect().sizeDelta =
                axis == CellListView::Axis::Horizontal ? Vec2{1000, 200} : Vec2{200, 1000};
            view.add<platform::Image>();
            view.add<platform::RectMask>();
            Object& cell = view.createChild("cell");
            cell.makeRect().sizeDelta = {180, 180};
            cell.add<platform::Image>();
            cell.add<NoteCell>(&notes);
            cell.setActive(false);
            list = &view.add<CellListView>();
            list->axis = axis;
            list->cellTemplate = &cell;
            list->onSelected = [this](int item, ChangeCause cause) {
                rests.push_back({item, cause});
            };
            list->onDragBegin = [this] { hooks.push_back("begin"); };
            list->onDragEnd = [this] { hooks.push_back("end"); };
            list->setItemCount(80);
        });
        engine().scenes().loadNow("ui");
        harness.frames(1);
    }
    // The items shown, in item order, with their positions.
    std::vector<std::pair<int, float>> shown() {
        std::vector<std::pair<int, float>> items;
        for (int i = 0; i < list->itemCount(); ++i) {
            if (Object* cell = list->cellFor(i))
                items.push_back({i, cell->get<NoteCell>()->position});
        }
        return items;
    }
    std::size_t cellObjects() { return list->object().childCount() - 1; }  // less the template
    // Drags the list by `units` along x, holds still until its speed is gone, and lets go.
    void dragAndHold(Vec2 units) {
        harness.press("list");
        Vec2 from = engine().input().pointerPosition();
        for (int i = 1; i <= 10; ++i)
            harness.dragToPoint(from + units * (static_cast<float>(i) / 10.0f));
        harness.seconds(0.5);
        harness.release();
    }
};

TEST_F(CellList, CellsShowTheItemsInViewAtTheirPositions) {
    build();
    struct Case {
        float position;
        std::vector<std::pair<int, float>> shown;  // item and its position across the view
    };
    std::vector<Case> cases = {
        {0.0f, {{0, 0.5f}, {1, 0.7f}, {2, 0.9f}}},
        {10.0f, {{8, 0.1f}, {9, 0.3f}, {10, 0.5f}, {11, 0.7f}, {12, 0.9f}}},
        {10.5f, {{8, 0.0f}, {9, 0.2f}, {10, 0.4f}, {11, 0.6f}, {12, 0.8f}, {13, 1.0f}}},
        {79.0f, {{77, 0.1f}, {78, 0.3f}, {79, 0.5f}}},
        {200.0f, {{77, 0.1f}, {78, 0.3f}, {79, 0.5f}}},  // kept inside the data
    };
    for (const Case& c : cases) {
        list->scroller().jumpTo(c.position, engine().tweens());
        auto items = shown();
        ASSERT_EQ(items.size(), c.shown.size()) << c.position;
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].first, c.shown[i].first) << c.position;
            EXPECT_NEAR(items[i].second, c.shown[i].second, 1e-5f) << c.position;
            // Its centre sits there across the 1000-unit view.
            Object* cell = list->cellFor(items[i].first);
            EXPECT_NEAR(cell->anchoredPosition().x, (c.shown[i].second - 0.5f) * 1000.0f, 1e-2f);
        }
    }
}

TEST_F(CellList, CellsAreRecycledAndRefreshedOnDemand) {
    build();
    for (int item = 0; item < 80; ++item)
        list->jumpTo(item);
    EXPECT_LE(cellObjects(), 7u);  // six can be in view at once
    Object* cell = list->cellFor(79);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->get<NoteCell>()->dataIndex(), 79);
    notes.clear();
    list->refresh();
    EXPECT_EQ(notes, (std::vector<std::string>{"show 77", "show 78", "show 79"}));
    list->setItemCount(10);  // a shorter list: the position and the cells follow
    EXPECT_EQ(list->position(), 9.0f);
    EXPECT_EQ(list->cellFor(79), nullptr);
    ASSERT_NE(list->cellFor(9), nullptr);
    EXPECT_FALSE(rests.size());  // none of this was a rest
}

TEST_F(CellList, ADragHeldStillSnapsToTheNearestItem) {
    build();
    struct Case {
        float units;  // finger movement along x
        int rest;     // item it rests on
    };
    // Five items to 1000 units: 200 units an item, and moving left scrolls on. Each case starts
    // where the one before came to rest.
    std::vector<Case> cases = {{-400, 2}, {-90, 2}, {-110, 3}, {350, 1}, {2000, 0}};
    for (const Case& c : cases) {
        rests.clear();
        hooks.clear();
        dragAndHold({c.units, 0});
        harness.seconds(0.5);
        EXPECT_EQ(rests, (std::vector<Rest>{{c.rest, ChangeCause::Player}})) << c.units;
        EXPECT_EQ(list->position(), static_cast<float>(c.rest)) << c.units;
        EXPECT_EQ(hooks, (std::vector<std::string>{"begin", "end"})) << c.units;
    }
}

TEST_F(CellList, AFlingGlidesOnAndSlowsDownBeforeItSnaps) {
    build();
    list->jumpTo(10);
    harness.drag("list", {-400, 0}, 0.1);  // two items in a tenth of a second
    float released = list->position();
    harness.frames(10);
    EXPECT_GT(list->position(), released + 0.5f);  // still going after the release
    EXPECT_TRUE(rests.empty());
    harness.seconds(4);
    ASSERT_EQ(rests.size(), 1u);
    EXPECT_EQ(rests[0].cause, ChangeCause::Player);
    EXPECT_GT(rests[0].item, 13);
    EXPECT_EQ(list->position(), static_cast<float>(rests[0].item));

    rests.clear();
    list->jumpTo(1);
    harness.drag("list", {1000, 0}, 0.1);  // flung past the start
    harness.seconds(4);
    EXPECT_EQ(rests, (std::vector<Rest>{{0, ChangeCause::Player}}));
}

TEST_F(CellList, ScrollToTweensOverItsDurationAndThenRests) {
    build();
    list->scrollTo(15, 0.4f);
    harness.frames(24);
    EXPECT_GT(list->position(), 10.0f);
    EXPECT_LT(list->position(), 15.0f);
    EXPECT_TRUE(rests.empty());
    harness.frames(1);
    EXPECT_EQ(list->position(), 15.0f);
    EXPECT_EQ(rests, (std::vector<Rest>{{15, ChangeCause::Code}}));
    EXPECT_NE(list->cellFor(15), nullptr);

    // A drag takes over from a scroll under way, which then never rests.
    rests.clear();
    list->scrollTo(30, 0.4f);
    harness.frames(5);
    dragAndHold({-200, 0});
    harness.seconds(1);
    ASSERT_FALSE(rests.empty());
    EXPECT_EQ(rests.back().cause, ChangeCause::Player);
    for (const Rest& r : rests)
        EXPECT_NE(r.item, 30);
}

TEST_F(CellList, ATapOnACellReachesItThroughTheListButADragDoesNot) {
    build();
    Object* cell = list->cellFor(1);
    ASSERT_NE(cell, nullptr);
    notes.clear();
    harness.press(*cell);
    harness.release();
    EXPECT_EQ(notes, (std::vector<std::string>{"tap 1"}));
    notes.clear();
    harness.drag(*cell, {-300, 0}, 0.2);
    for (const std::string& note : notes)
        EXPECT_EQ(note.rfind("tap", 0), std::string::npos) << note;
}

TEST_F(CellList, AVerticalListRunsTopToBottomAndScrollsOnUpwards) {
    build(CellListView::Axis::Vertical);
    Object* second = list->cellFor(1);
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(second->anchoredPosition().y, -200.0f, 1e-2f);  // below the first
    dragAndHold({0, 400});
    harness.seconds(0.5);
    EXPECT_EQ(rests, (std::vector<Rest>{{2, ChangeCause::Player}}));
}

TEST_F(CellList, HidingTheListMidDragLetsGo) {
    build();
    harness.press("list");
    harness.dragToPoint(engine().input().pointerPosition() + Vec2{-150, 0});
    list->object().setActive(false);
    EXPECT_EQ(hooks, (std::vector<std::string>{"begin", "end"}));
    harness.seconds(1);
    harness.release();
    EXPECT_EQ(hooks.size(), 2u);
}

}  // namespace

TEST_F(CellList, AFingerBeyondAnyNumberLeavesTheListOnAnItem) {
    build();
    const float huge = std::numeric_limits<float>::max();
    const float infinite = std::numeric_limits<float>::infinity();
    for (Vec2 finger : {Vec2{huge, 0}, Vec2{-huge, 0}, Vec2{infinite, 0}, Vec2{-infinite, 0},
                        Vec2{infinite, infinite}, Vec2{infinite, -infinite}, Vec2{std::nanf(""), 0},
                        Vec2{0, std::nanf("")}}) {
        list->jumpTo(3);
        harness.press("list");
        harness.dragToPoint(finger);
        harness.seconds(0.2);
        harness.release();
        harness.seconds(4);
        // A finger that names no point may not count as a drag at all; either way the list
        // rests on an item and shows the cells around it.
        EXPECT_TRUE(std::isfinite(list->position())) << finger.x << " " << finger.y;
        EXPECT_EQ(list->position(), std::round(list->position())) << finger.x << " " << finger.y;
        EXPECT_FALSE(shown().empty()) << finger.x << " " << finger.y;
        EXPECT_LE(cellObjects(), 10u);  // only the cells in view were ever made
    }
}
