#include "app/GameScene.hpp"

#include "ads/AdScript.hpp"
#include "app/LevelLauncher.hpp"
#include "board/BoardBuilder.hpp"
#include "board/Master.hpp"
#include "board/ShuffleButtonScript.hpp"
#include "commands/TutorialManagerScript.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "progress/PlayerScript.hpp"
#include "race/CourseBuilder.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/SoundBank.hpp"
#include "race/StatsManagerScript.hpp"
#include "screens/EndcardScript.hpp"
#include "screens/LevelScreensBuilder.hpp"
#include "screens/MenuBuilder.hpp"
#include "screens/UIManagerScript.hpp"

namespace plumtrel {
namespace {

using platform::Object;

constexpr int kSoundSampleRate = 44100;

// The out-of-time offer's buttons. Declining ends the run. The continue is bought with a
// rewarded video, which comes with the ads; until then the offer shows only its decline.
void bindOutOfTimePanel(StatsManagerScript& stats) {
    for (platform::Object* hidden : {stats.continueButton, stats.continueText}) {
        if (hidden != nullptr)
            hidden->setActive(false);
    }
    stats.continueButton = nullptr;
    stats.continueText = nullptr;
    if (stats.nextButton == nullptr)
        return;
    if (auto* decline = stats.nextButton->object().get<platform::Button>()) {
        decline->onClick = [&stats] {
            stats.hideVideo();
            if (Master::master != nullptr)
                Master::master->GameOver();
        };
    }
}

// The in-level display that the finish fades out and the next run fades back in: the race's
// read-outs at full alpha (their translucent backings stay) and the board's two buttons.
void collectGameDisplay(UIManagerScript& screens, const CourseBuilder::Course& course,
                        const BoardParts& board) {
    const LevelManagerScript& levels = *course.levels;
    const StatsManagerScript& stats = *course.stats;
    screens.gameTexts = {levels.levelText, stats.timerText, levels.velocityText,
                         levels.distanceDifference};
    screens.gameUI = {stats.radial};
    for (platform::Object* bar : {&stats.timerBar->object(), &levels.progressGoal->object()}) {
        if (auto* image = bar->get<platform::Image>())
            screens.gameUI.push_back(image);
    }
    for (platform::Object* button : {&board.checkButton, &board.shuffle.object()}) {
        if (auto* image = button->get<platform::Image>())
            screens.gamebuttons.push_back(image);
        for (platform::Text* label : button->getAllInChildren<platform::Text>())
            screens.gameTexts.push_back(label);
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

void buildGameScene(platform::Engine& engine, int level) {
    // The menu comes first: its list's owner must be there when the progress is read, and its
    // light before the sun.
    MenuParts menu = buildMenu(engine);
    Object& canvas = engine.create("GameCanvas");
    canvas.makeRect();
    canvas.add<platform::CanvasScaler>();
    BoardParts board = buildBoard(canvas);

    auto& player = engine.create("Player").add<PlayerScript>();
    player.letterCircle = &board.board;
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
    bindMenuBird(screens, course);

    Object& levelScreens = engine.create("LevelScreens");
    levelScreens.makeRect();
    levelScreens.add<platform::CanvasScaler>().sortOrder = 2;
    buildLevelScreens(levelScreens, screens, endcard, board.master);

    engine.create("LevelLauncher").add<LevelLauncher>().level = level;
}

}  // namespace

void addSounds(platform::Engine& engine) {
    for (std::string_view name : soundNames()) {
        engine.audio().addClipLater(std::string(name),
                                    [name] { return makeSound(name, kSoundSampleRate); });
    }
}

void addGameScenes(platform::Engine& engine, int level) {
    engine.scenes().add("tutorialScene", [&engine](platform::Scene&) {
        engine.create("Tutorial").add<TutorialManagerScript>();
    });
    engine.scenes().add("gameScene1",
                        [&engine, level](platform::Scene&) { buildGameScene(engine, level); });
}

}  // namespace plumtrel
