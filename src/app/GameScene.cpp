#include "app/GameScene.hpp"

#include "app/LevelLauncher.hpp"
#include "board/BoardBuilder.hpp"
#include "board/Master.hpp"
#include "commands/TutorialManagerScript.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "progress/PlayerScript.hpp"
#include "race/CourseBuilder.hpp"
#include "race/SoundBank.hpp"
#include "race/StatsManagerScript.hpp"
#include "screens/EndcardScript.hpp"
#include "screens/UIManagerScript.hpp"

namespace plumtrel {
namespace {

using platform::Object;

constexpr int kSoundSampleRate = 44100;

// The retry offer shown when a run is over: a round-cornered button in the middle of the
// screen that plays the level again.
Object& buildRetryButton(platform::Engine& engine, Object& canvas) {
    Object& button = canvas.createChild("RetryButton");
    button.makeRect().sizeDelta = {520, 170};
    button.setAnchoredPosition({0, -480});  // over the emptied board, clear of the bird
    auto& plate = button.add<platform::Image>();
    plate.color = platform::Color::rgb8(0xFF8A3D);
    plate.cornerRadius = 85;
    button.add<platform::Button>().onClick = [&engine] { engine.scenes().reload(); };
    Object& caption = button.createChild("RetryText");
    auto& rect = caption.makeRect();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    auto& label = caption.add<platform::Text>();
    label.text = "PLAY AGAIN";
    label.fontSize = 72;
    return button;
}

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

void buildGameScene(platform::Engine& engine, int level) {
    Object& canvas = engine.create("GameCanvas");
    canvas.makeRect();
    canvas.add<platform::CanvasScaler>();
    BoardParts board = buildBoard(canvas);

    auto& player = engine.create("Player").add<PlayerScript>();
    player.letterCircle = &board.board;
    engine.create("Endcard").add<EndcardScript>();
    auto& screens = engine.create("Screens").add<UIManagerScript>();
    screens.lineRenderer = &board.dragLine;

    CourseBuilder::Course course = CourseBuilder(engine).build(&board.master);
    screens.outofTimeImage = course.outofTimeImage;
    screens.outofTimeText = course.outofTimeText;
    bindOutOfTimePanel(*course.stats);

    auto& launcher = engine.create("LevelLauncher").add<LevelLauncher>();
    launcher.level = level;
    Object& overlay = engine.create("LauncherCanvas");
    overlay.makeRect();
    overlay.add<platform::CanvasScaler>().sortOrder = 2;
    launcher.retryButton = &buildRetryButton(engine, overlay);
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
