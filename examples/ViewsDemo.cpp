// The interface views on their own: a clipped cell list of 80 numbered cells whose look follows
// their position, and a page view of three pages under it. In the window a scripted finger
// flings the list and turns a page; `--screenshot FILE` writes the frame 1.5 s in and ends.
#include <cmath>
#include <exception>
#include <iostream>
#include <string>

#include "platform/App.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/CellListView.hpp"
#include "platform/ui/DragGesture.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ListCell.hpp"
#include "platform/ui/PageView.hpp"
#include "platform/ui/RectMask.hpp"
#include "platform/ui/Text.hpp"

namespace {

using platform::Object;
using platform::Vec2;

// A numbered cell that grows and brightens towards the middle of the list.
class NumberCell : public platform::ListCell {
  public:
    // Item numbers count from zero, so item 0 reads "1" and item 79 reads "80". A cell without a
    // text below it is left as it is.
    void updateContent(int item) override {
        if (auto* label = object().getInChildren<platform::Text>(true))
            label->text = std::to_string(item + 1);
    }
    // The middle of the view is 0.5, where the cell has full scale and opacity. At 0.3 the
    // distance doubles to 0.4, so nearMiddle is 0.6, the scale 0.84 and the opacity 0.74. The
    // inner min caps the distance at 1, so a cell at or beyond either end stays at scale 0.6 and
    // opacity 0.35 rather than shrinking on.
    void updatePosition(float at) override {
        float nearMiddle = 1.0f - std::min(1.0f, std::abs(at - 0.5f) * 2.0f);
        float scale = 0.6f + 0.4f * nearMiddle;
        object().transform.localScale = {scale, scale, 1.0f};
        if (auto* image = object().get<platform::Image>())
            image->color = platform::Color::rgb8(0x3FA7F5).withAlpha(0.35f + 0.65f * nearMiddle);
    }
    // Copies as NumberCell, so a cell cloned through the base type keeps both overrides.
    std::unique_ptr<platform::Component> clone() const override {
        return std::make_unique<NumberCell>(*this);
    }
};

Object& element(Object& parent, const std::string& name, Vec2 position, Vec2 size) {
    Object& o = parent.createChild(name);
    o.makeRect().sizeDelta = size;
    o.setAnchoredPosition(position);
    return o;
}

// Anchors at opposite corners with a zero size delta stretch the text over its whole parent, so
// the parent's size sets the text's area.
platform::Text& label(Object& parent, const std::string& text, float size) {
    Object& o = element(parent, "label", {}, {});
    o.rect()->anchorMin = {0, 0};
    o.rect()->anchorMax = {1, 1};
    auto& t = o.add<platform::Text>();
    t.text = text;
    t.fontSize = size;
    return t;
}

void buildScene(platform::Scene& scene) {
    Object& canvas = scene.create("canvas");
    canvas.makeRect();
    canvas.add<platform::CanvasScaler>();
    element(canvas, "backdrop", {}, {1080, 1920}).add<platform::Image>().color =
        platform::Color::rgb8(0x1B2233);

    // The list: 900 units wide, clipped, five cells to a view.
    Object& list = element(canvas, "LevelList", {0, 300}, {900, 300});
    list.add<platform::Image>().color = platform::Color::rgb8(0x2B3550);
    list.add<platform::RectMask>();
    Object& cell = element(list, "cell", {}, {170, 220});
    cell.add<platform::Image>().cornerRadius = 40;
    cell.add<NumberCell>();
    label(cell, "", 90);
    // The template is complete, label included, before it is handed to the view. It is switched
    // off so that it does not show as a cell of its own.
    cell.setActive(false);
    auto& view = list.add<platform::CellListView>();
    view.cellTemplate = &cell;
    // A fifth of the view per cell: 0.2 of 900 is 180 units, which leaves 10 between full-size
    // cells 170 wide.
    view.cellInterval = 0.2f;
    view.setItemCount(80);

    // The pages: three, 700 units wide, clipped.
    Object& pager = element(canvas, "WorldPages", {0, -300}, {700, 400});
    pager.add<platform::RectMask>();
    Object& pages = element(pager, "pages", {}, {700, 400});
    const unsigned colours[] = {0xF26B5B, 0x58C28E, 0xF5C542};
    // All three pages are made at the same position; nothing here sets them side by side. The page
    // view is added once they exist.
    for (int i = 0; i < 3; ++i) {
        Object& page = element(pages, "page", {}, {660, 380});
        page.add<platform::Image>().color = platform::Color::rgb8(colours[i]);
        label(page, "WORLD " + std::to_string(i + 1), 110);
    }
    pager.add<platform::PageView>();
}

}  // namespace

int main(int argc, char** argv) {
    platform::WindowOptions options;
    options.title = "Plumtrel views";
    options.deterministicClock = true;
    // Exactly two arguments select the screenshot and none opens the plain window. Anything else
    // prints the usage and ends with code 2.
    if (argc == 3 && std::string(argv[1]) == "--screenshot") {
        options.screenshot = argv[2];
        options.screenshotAfterSeconds = 1.5;
    } else if (argc != 1) {
        std::cerr << "usage: plumtrel_views_demo [--screenshot FILE]\n";
        return 2;
    }
    platform::Engine engine;
    engine.scenes().add("views", buildScene);
    engine.scenes().loadNow("views");

    // A scripted finger: a fling of the list, then a swipe of the pages.
    std::vector<platform::PointerEvent> script;
    // Queues one whole drag: Down on the first point, Move through the rest, then Up on the last
    // point again, one event more than there are points. The name must belong to an object of the
    // loaded scene, since the result of find is dereferenced unchecked.
    auto gesture = [&](const char* name, Vec2 delta, int steps) {
        auto points = platform::dragGesture(*engine.find(name), delta, steps, engine.screen());
        script.push_back({platform::PointerEvent::Kind::Down, points.front()});
        for (std::size_t i = 1; i < points.size(); ++i)
            script.push_back({platform::PointerEvent::Kind::Move, points[i]});
        script.push_back({platform::PointerEvent::Kind::Up, points.back()});
    };
    std::size_t next = 0;
    // The script is filled once, at frame count 2; it is never emptied, so the test cannot pass
    // again. One event goes out per tick, which spreads each drag over several frames and starts
    // the page swipe after the list's finger has lifted. The lambda holds the engine, script and
    // index by reference, so they must outlive the run.
    options.beforeTick = [&] {
        if (script.empty() && engine.time().frameCount() == 2) {
            gesture("LevelList", {-500, 0}, 6);
            gesture("WorldPages", {-200, 0}, 5);
        }
        if (next < script.size())
            engine.input().queuePointer(script[next++]);
    };
    try {
        platform::App app(engine, options);
        return app.run();
    } catch (const std::exception& error) {
        std::cerr << "plumtrel_views_demo: " << error.what() << "\n";
        return 1;
    }
}
