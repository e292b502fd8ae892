#include "app/GameScene.hpp"

#include <initializer_list>
#include <memory>   // Required for: std::make_shared
#include <utility>  // Required for: std::exchange

#include "ads/AdScript.hpp"
#include "app/LevelLauncher.hpp"
#include "app/TutorialScene.hpp"
#include "board/Master.hpp"
#include "board/ShuffleButtonScript.hpp"
#include "commands/GUI_Btns.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/core/AccessChoices.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/world/Camera.hpp"
#include "progress/PlayerScript.hpp"
#include "progress/daily/DailyRace.hpp"
#include "progress/skins/BirdSkins.hpp"
#include "progress/skins/SkinManagerScript.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/StatsManagerScript.hpp"
#include "race/course/CourseBuilder.hpp"
#include "race/rivals/EnemyManagerScript.hpp"
#include "race/sound/SoundBank.hpp"
#include "screens/CanvasScalerScript.hpp"
#include "screens/UIManagerScript.hpp"
#include "screens/daily/DailyCard.hpp"
#include "screens/level/BirdPowerButtonBuilder.hpp"
#include "screens/level/BoardBuilder.hpp"
#include "screens/level/EndcardScript.hpp"
#include "screens/level/HintButtonBuilder.hpp"
#include "screens/level/LevelScreensBuilder.hpp"
#include "screens/menu/MenuBuilder.hpp"
#include "screens/side/SettingsScreenBuilder.hpp"
#include "screens/side/SkinsScreenBuilder.hpp"

namespace plumtrel {
namespace {

using platform::Object;

constexpr int kSoundSampleRate = 44100;
constexpr int kSideScreenOrder = 4;  // the settings and skins open over the menu's canvas

// The out-of-time offer's buttons: the continue buys ten more seconds with a rewarded video,
// the decline ends the run. The continue starts hidden; the clock shows it when it runs out
// far enough into the course, on the toss of a coin.
void bindOutOfTimePanel(StatsManagerScript& stats) {
    for (platform::Object* hidden : {stats.continueButton, stats.continueText}) {
        if (hidden != nullptr)
            hidden->setActive(false);
    }
    auto bind = [](platform::Object* object, void (GUI_Btns::*handler)()) {
        auto* button = object != nullptr ? object->get<platform::Button>() : nullptr;
        if (button == nullptr)
            return;
        auto& commands = object->add<GUI_Btns>();
        button->onClick = [&commands, handler] { (commands.*handler)(); };
    };
    bind(stats.continueButton, &GUI_Btns::yesVideo);
    if (stats.nextButton != nullptr)
        bind(&stats.nextButton->object(), &GUI_Btns::noVideo);
}

// The in-level display that the finish fades out and the next run fades back in: the race's
// read-outs at full alpha (their translucent backings stay) and the board's two buttons.
void collectGameDisplay(UIManagerScript& screens, const CourseBuilder::Course& course,
                        const BoardParts& board) {
    const LevelManagerScript& levels = *course.levels;
    const StatsManagerScript& stats = *course.stats;
    screens.gameTexts = {levels.levelText, stats.timerText, levels.velocityText,
                         levels.distanceDifference, course.race->positionText};
    screens.gameUI = {stats.radial};
    for (platform::Object* bar : {&stats.timerBar->object(), &levels.progressGoal->object()}) {
        if (auto* image = bar->get<platform::Image>())
            screens.gameUI.push_back(image);
    }
    for (platform::Object* button :
         {&board.checkButton, &board.shuffle.object(), board.area.findChild("BirdPowerButton"),
          board.area.findChild("HintButton")}) {
        if (button == nullptr)
            continue;
        if (auto* image = button->get<platform::Image>())
            screens.gamebuttons.push_back(image);
        for (platform::Text* label : button->getAllInChildren<platform::Text>())
            screens.gameTexts.push_back(label);
    }
}

// The pills and discs behind the in-level read-outs, and the board's counters with their
// labels, which go with the read-outs under the result panel and the end card: left on, they
// would stand there empty, or show through the end card.
void collectHudBackings(UIManagerScript& screens, Object& raceCanvas, const BoardParts& board) {
    const auto keep = [&screens](platform::Graphic& graphic) {
        screens.hudBackings.push_back({&graphic, [alpha = graphic.alpha()] { return alpha; }});
    };
    const auto takeImages = [&keep](Object& root, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            Object* holder = root.findDescendant(name);
            if (auto* image = holder != nullptr ? holder->get<platform::Image>() : nullptr)
                keep(*image);
        }
    };
    // Each read-out plate sits on a light rim of its own ("...Rim"), which goes with it.
    takeImages(raceCanvas,
               {"levelText", "levelTextRim", "clockFace", "clockFaceRim", "velocityText",
                "velocityTextRim", "distanceDifference", "distanceDifferenceRim", "progressBacking",
                "progressBackingRim", "progressFlag", "progressFlagCentre", "positionText"});
    takeImages(board.area, {"BoardPanel", "BirdPowerMark"});
    // The counters whole: their pills, icons and labels.
    for (const char* name : {"ScorePill", "BestPill", "CoinPill"}) {
        if (Object* counter = board.area.findDescendant(name)) {
            counter->visit([&keep](Object& part) {
                if (auto* image = part.get<platform::Image>())
                    keep(*image);
                if (auto* label = part.get<platform::Text>())
                    keep(*label);
            });
        }
    }
    // BOOST's glow says it is full: it comes back only if it still is.
    Object* boost = board.area.findDescendant("BirdPowerButton");
    Object* glow = boost != nullptr ? boost->findChild("BirdPowerGlow") : nullptr;
    auto* commands = boost != nullptr ? boost->get<GUI_Btns>() : nullptr;
    if (glow != nullptr && commands != nullptr && glow->get<platform::Image>() != nullptr) {
        screens.hudBackings.push_back({glow->get<platform::Image>(),
                                       [commands] { return commands->cooldown ? 0.0f : 1.0f; }});
    }
}

// The settings and skins screens over everything else, the skins' preview in front of the
// main camera, the bird wearing the equipped skin.
void buildSideScreens(platform::Engine& engine, UIManagerScript& screens, PlayerScript& player,
                      SkinManagerScript& skins, const CourseBuilder::Course& course) {
    player.allSkins = makeBirdSkins(engine.renderSettings());
    if (course.bird != nullptr && course.bird->childCount() > 0)
        player.playerCube = &course.bird->child(0);
    if (platform::Object* camera = course.worldCam->findChild("mainCamera")) {
        screens.mainCamera = camera->get<platform::Camera>();
        screens.cameraFieldOfView = screens.mainCamera->fieldOfView;
        buildSkinPreview(*camera, screens, player);
    }
    for (const char* name : {"SettingsScreen", "SkinsScreen"}) {
        Object& canvas = engine.create(name);
        canvas.makeRect();
        canvas.add<platform::CanvasScaler>().sortOrder = kSideScreenOrder;
        if (canvas.name() == "SettingsScreen")
            buildSettingsScreen(canvas, screens);
        else
            buildSkinsScreen(canvas, screens, player, skins);
    }
}

// Every interface scales with the screen's width on a phone and with its height on a tablet.
void fitCanvases(platform::Engine& engine) {
    for (Object* root : engine.roots()) {
        root->visit([](Object& object) {
            if (object.get<platform::CanvasScaler>() != nullptr)
                object.add<CanvasScalerScript>();
        });
    }
}

// The bird on the menu is the race's own, turned to the player in front of the camera; a
// marker keeps its race pose, which it flies back to when a level starts.
void bindMenuBird(UIManagerScript& screens, const CourseBuilder::Course& course) {
    Object& bird = *course.bird;
    Object& racePose = bird.parent()->createChild("endbird");
    racePose.transform.localPosition = bird.transform.localPosition;
    racePose.transform.localRotation = bird.transform.localRotation;
    screens.menubird = &bird;
    screens.endbird = &racePose;
    screens.menuBirdPosition = {0.0f, 1.9f, -1.4f};
    screens.menuBirdRotation = {10.0f, 150.0f, 0.0f};
    screens.menuAnim = course.levels->birdAnim;
}

void buildGameScene(platform::Engine& engine, int level, std::optional<CalendarDate> dailyDate) {
    // The menu comes first: its list's owner must be there when the progress is read, and its
    // light before the sun.
    MenuParts menu = buildMenu(engine);
    Object& canvas = engine.create("GameCanvas");
    canvas.makeRect();
    canvas.add<platform::CanvasScaler>();
    BoardParts board = buildBoard(canvas);
    buildBirdPowerButton(board.area);
    buildHintButton(board.area);

    auto& player = engine.create("Player").add<PlayerScript>();
    // The day is set before the record is read, when the component is created.
    engine.create("DailyRace").add<DailyRace>().today =
        dailyDate.value_or(CalendarDate::todayUtc());
    player.letterCircle = &board.board;
    // After the progress component, whose skins table it reads.
    auto& skins = engine.create("SkinManager").add<SkinManagerScript>();
    auto& endcard = engine.create("Endcard").add<EndcardScript>();
    auto& screens = engine.create("Screens").add<UIManagerScript>();
    screens.lineRenderer = &board.dragLine;
    screens.boardArea = &board.area;
    bindMenu(menu, player, screens);
    engine.create("Ads").add<AdScript>();

    CourseBuilder::Course course = CourseBuilder(engine).build(&board.master);
    screens.outofTimeImage = course.outofTimeImage;
    screens.outofTimeText = course.outofTimeText;
    bindOutOfTimePanel(*course.stats);
    collectGameDisplay(screens, course, board);
    screens.gameUIParent = course.levels->levelText->object().parent();
    collectHudBackings(screens, *screens.gameUIParent, board);
    bindMenuBird(screens, course);
    nameWorlds(player, course.worldNames);

    Object& levelScreens = engine.create("LevelScreens");
    levelScreens.makeRect();
    levelScreens.add<platform::CanvasScaler>().sortOrder = 2;
    buildLevelScreens(levelScreens, screens, endcard, board.master);
    buildSideScreens(engine, screens, player, skins, course);
    buildDailyCard(engine);
    fitCanvases(engine);

    engine.create("LevelLauncher").add<LevelLauncher>().level = level;
}

}  // namespace

void addSounds(platform::Engine& engine) {
    for (std::string_view name : soundNames()) {
        engine.audio().addClipLater(std::string(name),
                                    [name] { return makeSound(name, kSoundSampleRate); });
    }
}

void addGameScenes(platform::Engine& engine, int level, bool alwaysTutorial,
                   std::optional<CalendarDate> dailyDate) {
    // The level the next game scene starts: the command line's at first, the menu after that,
    // and the first level when the tutorial has just been played.
    auto nextLevel = std::make_shared<int>(level);
    // Each scene starts on the stored accessibility choices (the first after the page's device
    // has answered for the system's wish for less motion, the later ones after a reset).
    engine.scenes().add("tutorialScene", [&engine, nextLevel, alwaysTutorial](platform::Scene&) {
        platform::applyAccessChoices(engine);
        buildTutorialScene(engine, {alwaysTutorial, [nextLevel] { *nextLevel = 1; }});
    });
    engine.scenes().add("gameScene1", [&engine, nextLevel, dailyDate](platform::Scene&) {
        platform::applyAccessChoices(engine);
        buildGameScene(engine, std::exchange(*nextLevel, LevelLauncher::kMenu), dailyDate);
    });
}

}  // namespace plumtrel
