// Every interface element stays inside the screen on the shapes of phones, of tablets upright
// and on their side, and of desktop windows, on each screen the player meets, through both ways the
// game opens: the tutorial's hand-over onto the menu for a returning player, and a first start
// through the tutorial into level 1. The page reports its canvas only after the first scene is
// built, so each run builds the tutorial on the engine's default screen and then turns to the
// device's, as the browser does. On phones at least 360 CSS pixels wide every button a press
// reaches is also a finger's size in both directions, on those screens and on the out-of-time
// offer, the house ads' covers and the review dialog.
#include <gtest/gtest.h>

#include <algorithm>  // Required for: std::min, std::max
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ads/AdScript.hpp"
#include "app/GameScene.hpp"
#include "board/Master.hpp"
#include "commands/TutorialPlayer.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/io/Settings.hpp"
#include "platform/sdk/Sdks.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Layout.hpp"
#include "platform/ui/PointerRouter.hpp"
#include "platform/ui/RectMask.hpp"
#include "platform/ui/Text.hpp"
#include "progress/PlayerScript.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/StatsManagerScript.hpp"
#include "screens/level/EndcardScript.hpp"
#include "support/Harness.hpp"

namespace {

using namespace plumtrel;
using platform::Object;
using platform::UiRect;

// A screen as a browser reports it: CSS pixels times the device pixel ratio, 96 dots per
// inch per ratio.
struct Device {
    const char* name;
    int cssWidth, cssHeight;
    float pixelRatio;
    platform::Screen screen() const {
        return {static_cast<int>(std::lround(cssWidth * pixelRatio)),
                static_cast<int>(std::lround(cssHeight * pixelRatio)), 96.0f * pixelRatio};
    }
};
constexpr Device kDevices[] = {
    {"320x568@1", 320, 568, 1.0f},
    {"360x640@2", 360, 640, 2.0f},
    {"360x800@3", 360, 800, 3.0f},
    {"390x844@2", 390, 844, 2.0f},
    {"390x844@3", 390, 844, 3.0f},
    {"412x915@2.625", 412, 915, 2.625f},  // a ratio between whole ones
    {"430x932@3", 430, 932, 3.0f},
    {"desktop 9:16 column", 540, 960, 1.0f},
    // The page fills the window, and plays on its side where the window is tall enough.
    {"tablet 768x1024@2", 768, 1024, 2.0f},
    {"tablet on its side 1024x768@2", 1024, 768, 2.0f},
    {"desktop window 1280x720@1", 1280, 720, 1.0f},
};

constexpr float kVisible = 0.002f;  // the renderer's least alpha that draws
constexpr float kSlack = 1.0f;      // pixels of rounding allowed past the screen's edge

bool drawn(const Object& object) {
    if (const auto* image = object.get<platform::Image>(); image && image->enabled())
        return image->color.a > kVisible;
    if (const auto* text = object.get<platform::Text>(); text && text->enabled())
        return text->color.a > kVisible && !text->text.empty();
    return false;
}

// The part of the element that shows: its screen bounds cut by the masks above it.
UiRect shownPart(const Object& object, const platform::Screen& screen) {
    UiRect shown = platform::layout::screenBounds(object, screen);
    for (const Object* above = object.parent(); above != nullptr; above = above->parent()) {
        const auto* mask = above->get<platform::RectMask>();
        if (mask != nullptr && mask->enabled())
            shown = shown.intersect(platform::layout::screenBounds(*above, screen));
    }
    return shown;
}

// The drawn interface elements that reach past the screen's edges, with their bounds.
std::vector<std::string> outsideTheScreen(platform::Engine& engine) {
    const platform::Screen& screen = engine.screen();
    const auto w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    std::vector<std::string> found;
    for (Object* root : engine.roots()) {
        if (!root->activeInHierarchy() || root->get<platform::CanvasScaler>() == nullptr)
            continue;
        root->visit([&](Object& object) {
            if (!object.activeInHierarchy() || !drawn(object))
                return;
            const UiRect shown = shownPart(object, screen);
            const platform::Vec2 size = shown.size();
            if (size.x <= 0.0f || size.y <= 0.0f)
                return;  // masked away or of no size
            if (shown.min.x >= -kSlack && shown.min.y >= -kSlack && shown.max.x <= w + kSlack &&
                shown.max.y <= h + kSlack)
                return;
            std::ostringstream line;
            line << object.name() << " (" << shown.min.x << ", " << shown.min.y << ") to ("
                 << shown.max.x << ", " << shown.max.y << ")";
            found.push_back(line.str());
        });
    }
    return found;
}

constexpr float kFingerCss = 48.0f;   // the least width and height of a button, in CSS pixels
constexpr int kFingerPhoneCss = 360;  // from this width on, buttons are finger-sized

bool isRaycastTarget(const Object& object) {
    for (const auto& component : object.components()) {
        const auto* graphic = dynamic_cast<const platform::Graphic*>(component.get());
        if (graphic != nullptr && graphic->isActiveAndEnabled() && graphic->raycastTarget)
            return true;
    }
    return false;
}

const Object* buttonAbove(const Object& object) {
    for (const Object* o = &object; o != nullptr; o = o->parent()) {
        if (const auto* button = o->get<platform::Button>(); button && button->enabled())
            return o;
    }
    return nullptr;
}

// Where a finger presses the button: the raycast targets at or under it that no button nearer
// to them claims, together, within the screen.
std::optional<UiRect> touchArea(Object& button, const platform::Screen& screen) {
    std::optional<UiRect> area;
    button.visit([&](Object& object) {
        if (!object.activeInHierarchy() || !isRaycastTarget(object) ||
            buttonAbove(object) != &button)
            return;
        const UiRect bounds = platform::layout::screenBounds(object, screen);
        area =
            area
                ? UiRect{{std::min(area->min.x, bounds.min.x), std::min(area->min.y, bounds.min.y)},
                         {std::max(area->max.x, bounds.max.x), std::max(area->max.y, bounds.max.y)}}
                : bounds;
    });
    const UiRect whole{{0, 0},
                       {static_cast<float>(screen.width), static_cast<float>(screen.height)}};
    return area ? std::optional(area->intersect(whole)) : std::nullopt;
}

// The buttons a press reaches (at the middle of their touch area) that are narrower or
// shorter than a finger, with their size in CSS pixels.
std::vector<std::string> tooSmallForAFinger(platform::Engine& engine, float pixelRatio) {
    std::vector<std::string> found;
    for (Object* root : engine.roots()) {
        if (!root->activeInHierarchy() || root->get<platform::CanvasScaler>() == nullptr)
            continue;
        root->visit([&](Object& object) {
            if (!object.activeInHierarchy() || buttonAbove(object) != &object)
                return;
            const std::optional<UiRect> area = touchArea(object, engine.screen());
            if (!area || engine.pointerRouter().pressableAt(area->center()) != &object)
                return;
            const platform::Vec2 css = area->size() * (1.0f / pixelRatio);
            if (css.x >= kFingerCss - 0.01f && css.y >= kFingerCss - 0.01f)
                return;
            std::ostringstream line;
            line << object.name() << " " << css.x << " x " << css.y << " CSS px";
            found.push_back(line.str());
        });
    }
    return found;
}

// The game opening as on a phone: the tutorial's scene is built first, and the device's
// screen is known only from the first frame on.
struct Start : TutorialPlayer {
    Start(const Device& device, bool tutorialPlayed) : TutorialPlayer(5), device(device) {
        harness.engine().sdks().settings().adAppKey = "key";  // the house ads' covers
        if (tutorialPlayed)
            harness.engine().settings().setInt("tutorialPlayed", 1);
        addSounds(harness.engine());
        addGameScenes(harness.engine(), 0);
        harness.engine().scenes().loadNow("tutorialScene");
        harness.engine().screen() = device.screen();
    }
    std::string scene() { return harness.engine().scenes().active()->name(); }
    template <class Condition>
    void until(Condition done, double limitSeconds = 30.0) {
        for (int frame = 0; !done() && frame < limitSeconds * 60; ++frame)
            harness.frames(1);
        ASSERT_TRUE(done());
    }
    // Every element inside the screen and, on phones wide enough, every button a press
    // reaches as large as a finger.
    void expectInside(const char* what) {
        SCOPED_TRACE(what);
        for (const std::string& element : outsideTheScreen(harness.engine()))
            ADD_FAILURE() << element << " reaches past the screen of "
                          << harness.engine().screen().width << " x "
                          << harness.engine().screen().height;
        if (device.cssWidth < kFingerPhoneCss)
            return;
        for (const std::string& button : tooSmallForAFinger(harness.engine(), device.pixelRatio))
            ADD_FAILURE() << button << " is smaller than a finger on " << device.name;
    }

    // The menu, the settings and the skins screens over it, then START.
    void menuAndSideScreensThenStart() {
        harness.seconds(2.0);
        ASSERT_EQ(scene(), "gameScene1");
        expectInside("menu");
        for (const char* side : {"Settings", "Skins"}) {
            harness.tap(std::string(side) + "Button");
            harness.seconds(0.6);
            expectInside(side);
            if (std::string(side) == "Settings") {
                harness.tap("DeleteButton");
                harness.seconds(0.6);
                expectInside("DELETE ALL PROGRESS?");
                harness.tap("DeleteNoButton");
                harness.seconds(0.6);
            }
            harness.tap(std::string(side) + "BackButton");
            harness.seconds(0.6);
        }
        harness.tap("StartButton");
    }
    // From a level's start: the level, its way back to the menu, the result and the end card.
    void levelScreens() {
        until([] { return Master::master != nullptr && !Master::master->lettersInHand.empty(); });
        harness.seconds(0.5);
        expectInside("level");
        harness.tap("MenuButton");
        harness.seconds(0.5);
        expectInside("BACK TO MENU?");
        harness.tap("MenuNoButton");
        harness.seconds(0.5);
        Master::master->worldCam->transform.localPosition.z =
            LevelManagerScript::instance->goalDistance + 1.0f;
        until([] { return EndcardScript::instance->levelEnded; });
        harness.seconds(1.5);
        expectInside("result");
        harness.tap("nextButton");
        harness.seconds(1.5);
        expectInside("end card");
    }
    // From a level's start: the out-of-time offer, the video that buys the continue, the
    // interstitial every fourth request and the review dialog a review level asks for.
    void adScreens() {
        until([] { return Master::master != nullptr && Master::master->startedLevel; });
        StatsManagerScript::instance->timer = 0.05f;
        harness.seconds(1.0);
        ASSERT_TRUE(StatsManagerScript::instance->isShowingVideo);
        // The continue is offered by chance, far enough down the course; shown as it is then.
        StatsManagerScript::instance->continueButton->setActive(true);
        StatsManagerScript::instance->continueText->setActive(true);
        expectInside("out-of-time offer");
        AdScript& ads = *AdScript::Instance;
        ads.showReward();
        harness.seconds(0.5);
        expectInside("rewarded video");
        harness.tap("adCloseButton");
        for (int request = 1; request <= 4; ++request)
            ads.showInterstitial();
        harness.seconds(harness.engine().sdks().settings().interstitialCloseDelay + 0.5);
        expectInside("interstitial");
        harness.tap("adCloseButton");
        PlayerScript::instance->selectedLevel = 10;
        ads.showInterstitial();
        harness.seconds(0.5);
        expectInside("review dialog");
        harness.tap("laterButton");
    }

    const Device& device;
};

TEST(ScreenFit, AfterTheTutorialsHandOverEveryScreenFitsInside) {
    for (const Device& device : kDevices) {
        SCOPED_TRACE(device.name);
        Start run(device, true);
        run.menuAndSideScreensThenStart();
        run.levelScreens();
    }
}

TEST(ScreenFit, OnAFirstStartTheTutorialAndLevelOneFitInside) {
    for (const Device& device : kDevices) {
        SCOPED_TRACE(device.name);
        Start run(device, false);
        run.harness.seconds(4.0);
        run.expectInside("tutorial");
        // Five words fly the bird to the tutorial's goal, and the first level follows.
        for (int word = 1; word <= 5 && run.scene() == "tutorialScene"; ++word) {
            run.spellWhenOpen(true);
            run.harness.frames(2);
        }
        run.until([&] { return run.scene() == "gameScene1"; });
        EXPECT_EQ(LevelManagerScript::instance->levelID, 1);
        run.levelScreens();
    }
}

TEST(ScreenFit, TheOutOfTimeOfferAndTheAdsCoversFitInside) {
    for (const Device& device : kDevices) {
        SCOPED_TRACE(device.name);
        Start run(device, true);
        run.harness.seconds(2.0);
        run.harness.tap("StartButton");
        run.adScreens();
    }
}

}  // namespace
