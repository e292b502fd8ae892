#include "race/course/CourseBuilder.hpp"

#include <algorithm>  // Required for: std::min
#include <array>
#include <string>

#include "board/FingerSize.hpp"
#include "board/Master.hpp"
#include "board/Palette.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/io/Log.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/world/Animator.hpp"
#include "platform/world/Camera.hpp"
#include "platform/world/Collider.hpp"
#include "platform/world/Material.hpp"
#include "platform/world/MeshRenderer.hpp"
#include "platform/world/ParticleSystem.hpp"
#include "platform/world/RenderSettings.hpp"
#include "platform/world/Rigidbody.hpp"
#include "race/AnimationManagerScript.hpp"
#include "race/ClockFormat.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/StatsManagerScript.hpp"
#include "race/course/EndzoneScript.hpp"
#include "race/course/FloorTint.hpp"
#include "race/course/GoalScript.hpp"
#include "race/course/GoalZoneScript.hpp"
#include "race/course/SignpostScript.hpp"
#include "race/course/WorldManagerScript.hpp"
#include "race/rivals/EnemyManagerScript.hpp"
#include "race/rivals/EnemyScript.hpp"
#include "race/sound/AudioManagerScript.hpp"

namespace plumtrel {

using platform::Object;
using platform::Vec2;
using platform::Vec3;

namespace {

constexpr int kSceneryInterval = 10;  // course units between scenery pieces: 10 a batch
constexpr int kFirstSpacing = 25;     // the first batch starts this far ahead
constexpr float kBirdHeight = 1.5f;   // the bird flies this high over the floor
// Per rival, its mean speed over a course (units a second): a casual player flies the
// courses at about the middle one, a strong one faster than all three.
constexpr std::array<float, 3> kRivalSpeeds = {14.0f, 17.0f, 20.0f};
constexpr std::size_t kTilesPerGroup = 3;  // tiles of each of the three fade groups

// A mesh drawn with a shared material of the given colour.
void addMesh(platform::Engine& engine, Object& object, std::string mesh, std::string material,
             platform::Color color) {
    auto& renderer = object.add<platform::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = &engine.renderSettings().material(material);
    renderer.material->color = color;
}

platform::Collider& addBox(Object& object, Vec3 center, Vec3 size, bool trigger) {
    auto& box = object.add<platform::Collider>();
    box.center = center;
    box.size = size;
    box.isTrigger = trigger;
    return box;
}

// An interface element anchored at a point of its parent's rectangle.
Object& element(Object& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    Object& child = parent.createChild(std::move(name));
    auto& rect = child.makeRect();
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.sizeDelta = size;
    child.setAnchoredPosition(position);
    return child;
}

platform::Text& label(Object& object, std::string text, float fontSize, float alpha = 1.0f) {
    auto& label = object.add<platform::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color.a = alpha;
    return label;
}

// A rounded backing whose ends are half circles (a circle when it is square).
platform::Image& pill(Object& object, platform::Color color) {
    auto& backing = object.add<platform::Image>();
    backing.color = color;
    backing.cornerRadius = object.rect()->sizeDelta.y * 0.5f;
    backing.raycastTarget = false;
    return backing;
}

// A read-out plate over the sky: opaque and dark, with a light rim round it, so that one of
// the two stands out against any world's sky or ground. The rim comes first, under the plate.
Object& rimmedPlate(Object& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    constexpr float kRim = 6.0f;
    pill(element(parent, name + "Rim", anchor, position, {size.x + 2 * kRim, size.y + 2 * kRim}),
         palette::rim);
    Object& plate = element(parent, std::move(name), anchor, position, size);
    pill(plate, palette::hudPlate);
    return plate;
}

// Soft puffs of air kicked up under and behind the bird.
platform::ParticleSystem& dust(Object& object, bool loop) {
    auto& effect = object.add<platform::ParticleSystem>();
    effect.color = {1.0f, 1.0f, 1.0f, 0.3f};
    effect.loop = loop;
    effect.playOnStart = loop;
    return effect;
}

}  // namespace

CourseBuilder::CourseBuilder(platform::Engine& engine)
    : CourseBuilder(engine, WorldTuning::load(engine.resources(), engine.log())) {}

CourseBuilder::CourseBuilder(platform::Engine& engine, WorldTuning tuning)
    : engine_(engine), tuning_(std::move(tuning)) {
    if (tuning_.worlds.empty())
        tuning_ = WorldTuning::builtIn();
}

CourseBuilder::Course CourseBuilder::build(Master* board) {
    Course course;
    course.worldNames = tuning_.names;
    engine_.time().setFixedDeltaTime(tuning_.physicsStep);
    buildManagers(course);
    buildSky(course);
    buildWorldCamera(course);
    buildRivals(course);
    buildGoal(course);
    buildScenery(course);
    buildInterface(course);
    if (board != nullptr) {
        board->worldCam = course.worldCam;
        board->bird = course.bird;
        groupTiles(course, *board);
    }
    return course;
}

void CourseBuilder::buildManagers(Course& course) {
    course.levels = &engine_.create("LevelManager").add<LevelManagerScript>();
    course.levels->allWorlds = tuning_.worlds;
    course.levels->baseSpeed = tuning_.baseSpeed;
    course.levels->changeColorDuration = tuning_.changeColorDuration;
    course.race = &engine_.create("EnemyManager").add<EnemyManagerScript>();
    course.race->starsShowing = {"stars-3", "stars-2", "stars-1", "stars-0"};
    course.scenery = &engine_.create("WorldManager").add<WorldManagerScript>();
    course.scenery->interval = kSceneryInterval;
    course.scenery->spacingInt = kFirstSpacing;
    course.stats = &engine_.create("StatsManager").add<StatsManagerScript>();
    // The first sound manager of the game stays and makes the sound table; a later one
    // leaves by itself.
    engine_.create("AudioManager").add<AudioManagerScript>();
    course.fades = &engine_.create("AnimationManager").add<AnimationManagerScript>();
    // Fading keeps the tiles in place and brings each tile's point value back with it.
    course.fades->fade = true;
}

void CourseBuilder::buildSky(Course& course) {
    const LevelManagerScript::oneWorld& first = tuning_.worlds.front();
    platform::RenderSettings& settings = engine_.renderSettings();
    platform::Material& sky = settings.material("sky");
    sky.setColorProperty("_SkyTint", first.sky);
    sky.setColorProperty("_GroundColor", first.ground);
    settings.skybox = &sky;
    settings.fogColor = first.fog;
    course.levels->skybox = &sky;

    Object& sun = engine_.create("sun");
    sun.transform.localRotation = {50.0f, -30.0f, 0.0f};
    auto& light = sun.add<platform::Light>();
    light.color = first.sun;
    course.levels->sun = &light;
}

void CourseBuilder::buildWorldCamera(Course& course) {
    Object& rig = engine_.create("worldCam");
    auto& body = rig.add<platform::Rigidbody>();
    body.mass = tuning_.mass;
    body.drag = 0.25f;
    course.worldCam = &rig;

    // Low behind the bird and looking down the course: the bird flies in the upper middle of
    // the screen, above the board that covers its lower half, with the course ahead of it.
    Object& camera = rig.createChild("mainCamera");
    camera.transform.localPosition = {0.0f, 2.5f, -7.0f};
    camera.transform.localRotation = {18.5f, 0.0f, 0.0f};
    course.levels->camera = &camera;
    course.levels->cameraPlace = camera.transform.localPosition;
    auto& lens = camera.add<platform::Camera>();
    lens.main = true;
    lens.fieldOfView = 60.0f;

    Object& bird = rig.createChild("bird");
    bird.transform.localPosition = {0.0f, kBirdHeight, 0.0f};
    Object& model = bird.createChild("birdModel");
    model.setTag("Bird");
    addMesh(engine_, model, "bird", "birdSkin", {0.98f, 0.78f, 0.2f, 1.0f});
    auto& animator = model.add<platform::Animator>();
    animator.addClip("Fly", 0.6f, true);
    animator.addClip("Flap", 0.4f, false);
    animator.play("Fly");
    addBox(model, {}, {0.8f, 0.6f, 1.0f}, false);
    course.bird = &bird;
    course.levels->birdAnim = &animator;

    const auto dustAt = [&](std::string name, Vec3 place, bool loop) {
        Object& holder = rig.createChild(std::move(name));
        holder.transform.localPosition = place;
        return &dust(holder, loop);
    };
    course.levels->groundParticle = dustAt("groundDust", {0.0f, 0.7f, 0.2f}, true);
    course.levels->leftDust = dustAt("leftDust", {-2.0f, 0.2f, 3.0f}, false);
    course.levels->rightDust = dustAt("rightDust", {2.0f, 0.2f, 3.0f}, false);

    Object& floor = rig.createChild("floor");
    floor.transform.localPosition = {0.0f, 0.0f, 60.0f};
    floor.transform.localScale = {80.0f, 1.0f, 200.0f};
    addMesh(engine_, floor, "floor", "floor", tuning_.worlds.front().ground);
    auto& tint = floor.add<FloorTint>();
    tint.sky = &engine_.renderSettings().material("sky");
    tint.floor = floor.get<platform::MeshRenderer>()->material;

    // Scenery is removed, and the next batch asked for, where it passes the bird: the
    // camera behind the bird no longer sees the sides of the course there.
    Object& endzone = rig.createChild("endzone");
    addBox(endzone, {0.0f, 2.0f, -10.0f}, {40.0f, 40.0f, 20.0f}, true);
    endzone.add<EndzoneScript>();
    course.endzone = &endzone;
}

void CourseBuilder::buildRivals(Course& course) {
    const platform::Color colours[] = {
        {0.35f, 0.6f, 0.95f, 1.0f}, {0.9f, 0.35f, 0.4f, 1.0f}, {0.5f, 0.8f, 0.4f, 1.0f}};
    const Vec3 places[] = {
        {-2.5f, kBirdHeight, 2.0f}, {2.5f, kBirdHeight, 2.0f}, {-2.0f, kBirdHeight, 5.0f}};
    for (std::size_t i = 0; i < std::size(places); ++i) {
        const std::string number = std::to_string(i + 1);
        Object& rival = engine_.create("rivalBird" + number);
        rival.transform.localPosition = places[i];
        rival.add<platform::Rigidbody>();
        rival.add<EnemyScript>();
        Object& model = rival.createChild("rivalModel");
        addMesh(engine_, model, "bird", "rival" + number, colours[i]);
        model.add<platform::Animator>().addClip("Flap", 0.4f, false);
        course.rivals.push_back(&rival);
        course.race->addRival(rival);
    }
    course.race->rivalSpeeds = {kRivalSpeeds.begin(), kRivalSpeeds.end()};
}

void CourseBuilder::buildGoal(Course& course) {
    // The template waits inactive: the clean-up of the course finds active goals only.
    Object& goal = engine_.create("goal");
    goal.setTag("Goal");
    addMesh(engine_, goal, "goalArch", "goal", platform::Color::white());
    addBox(goal, {}, {12.0f, 8.0f, 2.0f}, true);
    goal.add<GoalScript>();
    Object& zone = goal.createChild("goalZone");
    addBox(zone, {}, {16.0f, 10.0f, 16.0f}, true);
    zone.add<GoalZoneScript>();
    goal.setActive(false);
    course.goal = &goal;
    course.levels->goal = &goal;
}

void CourseBuilder::buildScenery(Course& course) {
    Object& fixed = engine_.create("worldObjects");
    Object& startLine = fixed.createChild("startLine");
    startLine.setTag("WorldParent");
    startLine.transform.localPosition = {0.0f, 0.01f, 1.0f};
    addMesh(engine_, startLine, "startLine", "startLine", platform::Color::white());
    course.levels->worldObjects = &fixed;

    Object& signpost = engine_.create("signpost");
    signpost.transform.localPosition = {-3.5f, 0.0f, 8.0f};
    addMesh(engine_, signpost, "signpost", "signpost", {0.55f, 0.4f, 0.25f, 1.0f});
    addBox(signpost, {0.0f, 1.5f, 0.0f}, {1.0f, 3.0f, 1.0f}, true);
    signpost.add<SignpostScript>();
    Object& sign = signpost.createChild("sign");
    sign.setTag("Sign");
    sign.transform.localPosition = {0.0f, 2.5f, 0.0f};
    addMesh(engine_, sign, "sign", "sign", {0.95f, 0.9f, 0.8f, 1.0f});

    Object& marker = engine_.create("worldMaker");
    marker.setTag("Worldmaker");
    marker.transform.localPosition = {0.0f, 0.0f, static_cast<float>(kFirstSpacing)};
    addBox(marker, {}, Vec3::one(), false);
    course.worldMaker = &marker;
    course.scenery->worldMaker = &marker;

    // One inactive template per scenery mesh: the piece carries the mesh, its child the
    // box that the endzone and the goal zone react to; both are tagged "World".
    Object& templates = engine_.create("sceneryTemplates");
    for (std::size_t w = 0; w < tuning_.worlds.size(); ++w) {
        const platform::Color ground = tuning_.worlds[w].ground;
        const platform::Color tint{ground.r * 0.8f, ground.g * 0.8f, ground.b * 0.8f, 1.0f};
        WorldManagerScript::worldObjects pieces;
        const std::vector<std::string> meshes =
            w < tuning_.scenery.size() ? tuning_.scenery[w] : std::vector<std::string>{"tree"};
        for (std::size_t m = 0; m < meshes.size(); ++m) {
            Object& piece = templates.createChild(meshes[m]);
            piece.setTag("World");
            piece.transform.localRotation = {0.0f, 37.0f * static_cast<float>(m), 0.0f};
            addMesh(engine_, piece, meshes[m], "scenery" + std::to_string(w + 1) + meshes[m], tint);
            Object& hitbox = piece.createChild("hitbox");
            hitbox.setTag("World");
            addBox(hitbox, {0.0f, 1.5f, 0.0f}, {1.5f, 3.0f, 1.5f}, false);
            pieces.worldPieces.push_back(&piece);
        }
        course.scenery->allObjects.push_back(std::move(pieces));
    }
    templates.setActive(false);
}

void CourseBuilder::buildInterface(Course& course) {
    LevelManagerScript& levels = *course.levels;
    StatsManagerScript& stats = *course.stats;
    EnemyManagerScript& race = *course.race;
    Object& canvas = engine_.create("raceUI");
    canvas.makeRect();
    canvas.add<platform::CanvasScaler>().sortOrder = 1;

    // The top bar: the level's name over the clock in the middle, the speed on the left, the
    // distance still to fly on the right, and the progress towards the goal under them all.
    const Vec2 top{0.5f, 1.0f};
    Object& levelTag = rimmedPlate(canvas, "levelText", top, {0, -56}, {300, 72});
    levels.levelText = &label(levelTag, "LEVEL 1", 42);

    constexpr float kDialHeight = -196;
    constexpr float kDial = 176;
    rimmedPlate(canvas, "clockFace", top, {0, kDialHeight}, {kDial, kDial});
    auto& radial = element(canvas, "radial", top, {0, kDialHeight}, {kDial + 16, kDial + 16})
                       .add<platform::Image>();
    radial.color = palette::time;
    radial.shape = platform::Image::Shape::Ring;
    radial.fill = platform::Image::Fill::Radial;
    radial.raycastTarget = false;
    stats.radial = &radial;
    stats.timerText = &label(element(canvas, "timerText", top, {0, kDialHeight + 2}, {kDial, 110}),
                             "", clockFontSize(2));
    Object& timerBar = element(canvas, "timerBar", top, {0, kDialHeight - 118}, {150, 16});
    stats.timerBar = &timerBar.add<platform::Slider>();
    stats.timerBar->value = 1.0f;
    timerBar.add<platform::Image>().color = palette::time;

    // The read-outs sit a little under the dial's middle, clear of the in-level menu button's
    // touch area in the upper left corner.
    const Vec2 readOut{310, 120};
    constexpr float kReadOutX = 365;
    constexpr float kReadOutHeight = kDialHeight - 24;
    Object& speed = rimmedPlate(canvas, "velocityText", top, {-kReadOutX, kReadOutHeight}, readOut);
    levels.velocityText = &label(speed, "2<size=75>MPH</size>", 100);
    Object& distance =
        rimmedPlate(canvas, "distanceDifference", top, {kReadOutX, kReadOutHeight}, readOut);
    levels.distanceDifference = &label(distance, "", 84);

    constexpr float kProgressHeight = -352;
    rimmedPlate(canvas, "progressBacking", top, {0, kProgressHeight}, {940, 48});
    Object& progress = element(canvas, "progressGoal", top, {-20, kProgressHeight}, {860, 28});
    levels.progressGoal = &progress.add<platform::Slider>();
    progress.add<platform::Image>().color = palette::progress;
    // The goal at the end of the progress bar.
    Object& flag = element(canvas, "progressFlag", top, {440, kProgressHeight}, {56, 56});
    pill(flag, palette::white);
    pill(element(flag, "progressFlagCentre", {0.5f, 0.5f}, {}, {30, 30}), palette::progress);

    // The star verdict and the race bubble show beside the distance they stand for.
    auto& stars = element(canvas, "starsToShow", top, {kReadOutX, kDialHeight - 100}, {240, 80})
                      .add<platform::Image>();
    stars.shape = platform::Image::Shape::Sprite;
    stars.sprite = "stars-0";
    stars.color.a = 0.0f;
    stars.raycastTarget = false;
    race.starsToShow = &stars;
    auto& bubble = element(canvas, "raceBubble", top, {kReadOutX, kDialHeight}, {120, 120})
                       .add<platform::Image>();
    bubble.shape = platform::Image::Shape::Circle;
    bubble.color.a = 0.5f;
    bubble.raycastTarget = false;
    bubble.object().transform.localScale = {};
    race.raceBubble = &bubble;
    // The player's place among the rivals, in the upper right corner across from the menu
    // button, level with the level's name.
    Object& place = element(canvas, "positionText", top, {kReadOutX, -56}, {200, 72});
    pill(place, palette::hud);
    race.positionText = &label(place, "4th", 52);

    buildOutOfTimePanel(course, canvas);
}

// The out-of-time offer: hidden until the clock runs out, then faded in over the board. Its
// images and labels go to the screens, which fade them in and out together.
void CourseBuilder::buildOutOfTimePanel(Course& course, Object& canvas) {
    StatsManagerScript& stats = *course.stats;
    const Vec2 middle{0.5f, 0.5f};
    Object& panel = element(canvas, "outOfTimePanel", middle, {0, -470}, {820, 560});
    auto& backdrop = pill(panel, palette::panel.withAlpha(0.0f));
    backdrop.cornerRadius = 64;
    course.outofTimeImage.push_back(&backdrop);
    course.outofTimeText.push_back(&label(
        element(panel, "outOfTimeTitle", middle, {0, 160}, {760, 120}), "OUT OF TIME", 96, 0.0f));

    Object& continueButton = element(panel, "continueButton", middle, {0, 5}, {560, kFinger});
    auto& continueImage = pill(continueButton, palette::go.withAlpha(0.0f));
    continueButton.add<platform::Button>().interactable = false;
    course.outofTimeImage.push_back(&continueImage);
    stats.continueButton = &continueButton;
    Object& continueText = element(panel, "continueText", middle, {0, 5}, {540, 120});
    course.outofTimeText.push_back(&label(continueText, "+10 SECONDS", 64, 0.0f));
    stats.continueText = &continueText;

    // The decline, under the continue; it takes presses only while the offer shows.
    Object& next = element(panel, "noThanksButton", middle, {0, -175}, {420, kFinger});
    course.outofTimeImage.push_back(&pill(next, palette::white.withAlpha(0.0f)));
    auto& nextLabel = label(next, "NO THANKS", 52, 0.0f);
    nextLabel.color = palette::ink.withAlpha(0.0f);
    nextLabel.raycastTarget = false;
    next.add<platform::Button>();
    course.outofTimeText.push_back(&nextLabel);
    stats.nextButton = &nextLabel;
}

void CourseBuilder::groupTiles(Course& course, const Master& board) {
    std::vector<Object*>* groups[] = {&course.fades->first, &course.fades->second,
                                      &course.fades->third};
    for (std::size_t i = 0; i < board.tiles.size(); ++i) {
        groups[std::min(i / kTilesPerGroup, std::size(groups) - 1)]->push_back(board.tiles[i]);
    }
}

}  // namespace plumtrel
