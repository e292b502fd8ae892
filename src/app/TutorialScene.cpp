#include "app/TutorialScene.hpp"

#include <string>
#include <vector>

#include "ads/AdScript.hpp"
#include "board/LabelPlate.hpp"
#include "board/Master.hpp"
#include "board/Palette.hpp"
#include "board/tiles/LetterBox.hpp"
#include "commands/GUI_Btns.hpp"
#include "commands/TutorialManagerScript.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/world/Animator.hpp"
#include "platform/world/Camera.hpp"
#include "platform/world/Material.hpp"
#include "platform/world/MeshRenderer.hpp"
#include "platform/world/RenderSettings.hpp"
#include "platform/world/Rigidbody.hpp"
#include "race/AnimationManagerScript.hpp"
#include "race/sound/AudioManagerScript.hpp"
#include "screens/BackButtonManagerScript.hpp"
#include "screens/CanvasScalerScript.hpp"
#include "screens/ScreenParts.hpp"
#include "screens/level/BoardBuilder.hpp"

namespace plumtrel {
namespace {

using platform::Color;
using platform::Image;
using platform::Object;
using platform::Text;
using platform::Vec2;
using platform::Vec3;
namespace parts = screen_parts;

// Six tiles: "cat" for the finger on the first three, and with "e r o" beside them enough
// for car, tea, rat, care, crate and actor. Three vowels and three others keep the caps.
const std::vector<std::string> kLaidOut = {"c", "a", "t", "e", "r", "o"};
constexpr int kTutorialTiles = 6;
constexpr float kGoalZ = 55.0f;  // the fifth word's advance brings the view to 53

const std::vector<std::string> kTexts = {
    "Welcome! Let's teach your bird to fly.",
    "Follow the finger: press C, slide over A and T, then let go.",
    "Well done! Every word makes your bird fly.",
    "Now find a word of your own: three letters or more.",
    "Longer words give bigger boosts. Try CRATE!",
    "Race to the goal before the clock runs out!",
    "Great! Keep spelling to reach the goal.",
    "Almost there. One more word!",
    "",
};

// The texts above that name letters of the hand, and what they say once the hand has other
// letters: a shuffle during the finger's demonstration, or refills that took CRATE's away.
const std::vector<TutorialManagerScript::WordAsked> kWordsAsked = {
    {1, "cat", "Drag across three letters that make a word, then let go.", true},
    {4, "crate", "Longer words give bigger boosts. Try a longer one!", false},
};

// Board-area heights of the instruction text and of the hint under it: both clear of the word
// bar (its top at 555) and of the pointer under the bird.
constexpr float kInstructionRow = 660.0f;
constexpr float kHintRow = 580.0f;

void addMesh(platform::Engine& engine, Object& object, std::string mesh, std::string material,
             Color color) {
    auto& renderer = object.add<platform::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = &engine.renderSettings().material(material);
    renderer.material->color = color;
}

Text& label(Object& parent, std::string name, Vec2 centre, Vec2 size, std::string shown,
            float fontSize, Color color = palette::white) {
    Text& made = parts::fadedLabel(parts::part(parent, std::move(name), centre, size),
                                   std::move(shown), fontSize, color);
    made.setAlpha(1.0f);
    return made;
}

Image& cover(Object& canvas, std::string name, Color color) {
    Image& made = parts::backdrop(canvas, std::move(name));
    made.color = color;
    return made;
}

void buildSurvivors(platform::Engine& engine) {
    Object& back = engine.create("BackButton");
    back.add<GUI_Btns>();
    back.add<BackButtonManagerScript>();
    engine.create("AudioManager").add<AudioManagerScript>();
    engine.create("Ads").add<AdScript>();
}

// The course: sky, sun and floor, the camera with its body, the bird ahead of it and the goal.
void buildCourse(platform::Engine& engine, TutorialManagerScript& tutorial) {
    platform::RenderSettings& settings = engine.renderSettings();
    platform::Material& sky = settings.material("tutorialSky");
    sky.setColorProperty("_SkyTint", Color::rgb8(0x7ec8f2));
    sky.setColorProperty("_GroundColor", Color::rgb8(0x9fd67a));
    settings.skybox = &sky;
    settings.fogColor = Color::rgb8(0xcfeaf7);
    Object& sun = engine.create("sun");
    sun.transform.localRotation = {50.0f, -30.0f, 0.0f};
    sun.add<platform::Light>().color = Color::rgb8(0xfff4e0);

    Object& rig = engine.create("playerCam");
    rig.add<platform::Rigidbody>();
    auto& lens = rig.add<platform::Camera>();
    lens.main = true;
    lens.fieldOfView = 60.0f;
    rig.transform.localRotation = {18.5f, 0.0f, 0.0f};
    Object& second = rig.createChild("mainCamera");
    tutorial.mainCamera = &second.add<platform::Camera>();
    tutorial.playerCam = &lens;

    // The bird rests near the camera, turned to the player, and flies to its race place at
    // the first word; both ride with the camera.
    Object& bird = rig.createChild("tutBird");
    bird.transform.localPosition = {0.0f, 2.3f, 6.5f};
    bird.transform.localRotation = {0.0f, 160.0f, 0.0f};
    addMesh(engine, bird, "bird", "tutorialBird", {0.98f, 0.78f, 0.2f, 1.0f});
    auto& animator = bird.add<platform::Animator>();
    animator.addClip("Fly", 0.6f, true);
    animator.addClip("Flap", 0.4f, false);
    animator.play("Fly");
    Object& racePlace = rig.createChild("endbird");
    racePlace.transform.localPosition = {0.0f, 2.6f, 10.0f};
    tutorial.tutBird = &bird;
    tutorial.tutBirdAnim = &animator;
    tutorial.endbird = &racePlace;

    Object& floor = engine.create("tutorialFloor");
    floor.transform.localPosition = {0.0f, -2.5f, 60.0f};
    floor.transform.localScale = {80.0f, 1.0f, 200.0f};
    addMesh(engine, floor, "floor", "tutorialFloor", Color::rgb8(0x9fd67a).withAlpha(0.0f));
    tutorial.floorMaterials = {floor.get<platform::MeshRenderer>()->material};

    Object& goal = engine.create("tutorialGoal");
    goal.transform.localPosition = {0.0f, -2.5f, kGoalZ};
    addMesh(engine, goal, "goalArch", "tutorialGoal", Color::white());
    tutorial.goal = &goal;
}

// Six tiles of the board, in three fade groups of two, with the first letters laid out.
void bindBoard(platform::Engine& engine, const BoardParts& board, TutorialManagerScript& tutorial) {
    auto& fades = engine.create("AnimationManager").add<AnimationManagerScript>();
    fades.fade = true;
    std::vector<Object*>* groups[] = {&fades.first, &fades.second, &fades.third};
    for (std::size_t i = 0; i < board.tiles.size(); ++i) {
        Object& tile = board.tiles[i]->object();
        if (static_cast<int>(i) >= kTutorialTiles) {
            tile.setActive(false);
            continue;
        }
        groups[i / 2]->push_back(&tile);
    }
    board.master.layOutHand(kLaidOut);
    for (std::size_t i = 0; i < 3; ++i)
        tutorial.letters.push_back(&board.tiles[i]->object());
    tutorial.currentWord = board.master.wordPrev;
    tutorial.tutorialText = board.master.tutorialText;
    tutorial.tutorialText->object().setAnchoredPosition({0.0f, kInstructionRow});
    tutorial.tutorialText->object().rect()->sizeDelta = {1000.0f, 110.0f};
    tutorial.tutorialText->text = kTexts.front();
    tutorial.tutorialText->setAlpha(0.0f);

    // The finger: a dark ring round the fingertip, so that the letter under it still shows.
    Object& finger = parts::part(board.board, "Finger", {}, {150.0f, 150.0f});
    Image& tip = parts::faded(finger, palette::ink, 0.0f);
    tip.shape = Image::Shape::Ring;
    tutorial.finger = &tip;

    tutorial.undoButtonText =
        &label(board.area, "TutorialHint", {0.0f, kHintRow}, {1000.0f, 40.0f},
               "Stuck? SHUFFLE deals new letters.", 34.0f, palette::softWhite);
    // Like the instruction, the hint reads on a dark plate over the course.
    parts::faded(tutorial.undoButtonText->object(), palette::hudPlate, 20.0f);
    tutorial.undoButtonText->object().add<LabelPlate>();
}

// The race display: seconds left, metres to go, the progress and clock bars and the arrows
// at the player's bird and at the goal; all hidden until the race text.
void buildRaceDisplay(Object& canvas, TutorialManagerScript& tutorial) {
    Object& top = parts::part(canvas, "TutorialRace", {0.0f, 760.0f}, {1080.0f, 300.0f});
    Object& clock = parts::part(top, "TutorialClock", {-330.0f, 60.0f}, {260.0f, 110.0f});
    tutorial.gameElements.push_back(&parts::faded(clock, palette::hud, 55.0f));
    tutorial.racePosition = &label(clock, "RacePosition", {}, {260.0f, 110.0f}, "", 72.0f);
    Object& distance = parts::part(top, "TutorialDistance", {330.0f, 60.0f}, {260.0f, 110.0f});
    tutorial.gameElements.push_back(&parts::faded(distance, palette::hud, 55.0f));
    tutorial.distanceText = &label(distance, "DistanceText", {}, {260.0f, 110.0f}, "", 64.0f);
    tutorial.gameTexts = {tutorial.racePosition, tutorial.distanceText};

    Object& progress = parts::part(top, "TutorialProgress", {0.0f, -50.0f}, {860.0f, 28.0f});
    tutorial.tutProgress = &progress.add<platform::Slider>();
    tutorial.gameElements.push_back(&parts::faded(progress, palette::progress, 14.0f));
    Object& clockBar = parts::part(clock, "TutorialTimerBar", {0.0f, -70.0f}, {200.0f, 14.0f});
    tutorial.timerProgress = &clockBar.add<platform::Slider>();
    tutorial.timerProgress->value = 1.0f;
    tutorial.gameElements.push_back(&parts::faded(clockBar, palette::time, 7.0f));

    Object& youArrow = parts::part(canvas, "YouArrow", {-180.0f, 470.0f}, {50.0f, 50.0f});
    Object& goalArrow = parts::part(canvas, "GoalArrow", {160.0f, 560.0f}, {50.0f, 50.0f});
    for (Object* arrow : {&youArrow, &goalArrow}) {
        Image& mark = parts::faded(*arrow, palette::two, 30.0f);
        mark.shape = Image::Shape::Circle;
        tutorial.arrows.push_back(&mark);
    }
    tutorial.youText = &label(youArrow, "YouText", {-110.0f, 0.0f}, {160.0f, 70.0f}, "YOU", 48.0f);
    tutorial.endText = &label(goalArrow, "EndText", {120.0f, 0.0f}, {180.0f, 70.0f}, "GOAL", 48.0f);
    tutorial.youText->setAlpha(0.0f);
    tutorial.endText->setAlpha(0.0f);

    Object& pointer = parts::part(canvas, "TutorialTriangle", {0.0f, 450.0f}, {40.0f, 40.0f});
    tutorial.triangle = &parts::faded(pointer, palette::white, 25.0f);
    tutorial.triangle->shape = Image::Shape::Circle;
}

// Over everything: the cover faded away at the opening, the loading screen of the end and
// the block that holds touches while a step runs.
void buildCovers(platform::Engine& engine, TutorialManagerScript& tutorial) {
    Object& canvas = engine.create("TutorialCovers");
    canvas.makeRect();
    canvas.add<platform::CanvasScaler>().sortOrder = 4;
    tutorial.background = &cover(canvas, "TutorialBackground", Color::rgb8(0x7ec8f2));
    tutorial.loadScreen = &cover(canvas, "LoadScreen", palette::panel.withAlpha(1.0f));
    tutorial.title =
        &label(canvas, "LoadTitle", {0.0f, 0.0f}, {1000.0f, 200.0f}, "PLUMTREL", 110.0f);
    tutorial.block = &cover(canvas, "TutorialBlock", palette::white.withAlpha(0.0f));
    tutorial.block->raycastTarget = false;
    canvas.add<CanvasScalerScript>();
}

}  // namespace

void buildTutorialScene(platform::Engine& engine, const TutorialSetup& setup) {
    buildSurvivors(engine);
    Object& canvas = engine.create("TutorialCanvas");
    canvas.makeRect();
    canvas.add<platform::CanvasScaler>();
    BoardParts board = buildBoard(canvas);

    // After the board, whose start-up leaves tutorial mode off: the tutorial switches it on.
    auto& tutorial = engine.create("Tutorial").add<TutorialManagerScript>();
    tutorial.nextText = kTexts;
    tutorial.wordsAsked = kWordsAsked;
    tutorial.alwaysRun = setup.alwaysRun;
    tutorial.startFirstLevel = setup.startFirstLevel;
    tutorial.ownInterface = &canvas;
    buildCourse(engine, tutorial);
    bindBoard(engine, board, tutorial);
    buildRaceDisplay(canvas, tutorial);
    buildCovers(engine, tutorial);
    canvas.add<CanvasScalerScript>();
}

}  // namespace plumtrel
