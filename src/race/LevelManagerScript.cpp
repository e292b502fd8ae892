#include "race/LevelManagerScript.hpp"

#include <algorithm>  // Required for: std::fill, std::max
#include <cmath>      // Required for: std::floor
#include <string>
#include <utility>  // Required for: std::exchange

#include "board/BoardEvents.hpp"
#include "board/Master.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/EventHub.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Random.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/world/Animator.hpp"
#include "platform/world/ParticleSystem.hpp"
#include "platform/world/Rigidbody.hpp"
#include "race/AnimationManagerScript.hpp"
#include "race/RaceEvents.hpp"
#include "race/StatsManagerScript.hpp"
#include "race/course/WorldManagerScript.hpp"
#include "race/rivals/EnemyManagerScript.hpp"
#include "race/sound/AudioManagerScript.hpp"

namespace plumtrel {

using platform::Vec3;

LevelManagerScript* LevelManagerScript::instance = nullptr;

namespace {

constexpr int kTileSlots = 9;          // slots of the hand that can be doomed
constexpr float kCruiseMargin = 0.1f;  // cruising speed above baseSpeed
constexpr float kFlightDrag = 0.25f;   // drag of the body between boosts
constexpr float kBoostDrag = 0.1f;     // drag while a boost carries the bird
constexpr float kDustAtRest = 0.35f;   // ground-dust speed at the slowest read-out
constexpr float kRampSeconds = 2.0f;   // length of the ramp-up to cruising speed
// The camera frames the goal from this far before it: about a second of flight at a finish's
// speed. Drawn back and up by the offset, the gate's posts and bar stay in a tall screen's view
// until the bird is through.
constexpr float kGoalFramingDistance = 30.0f;
constexpr Vec3 kGoalFramingOffset{0.0f, 2.0f, -12.0f};
constexpr float kGoalFramingSeconds = 0.8f;
const char* const kSpeedUnit = "<size=75>MPH</size>";

}  // namespace

// ---- Worlds and levels ---------------------------------------------------------------------

void LevelManagerScript::initLevels(std::optional<LevelChoice> choice) {
    if (choice) {
        currentWorld = choice->world - 1;
        levelID = choice->level;
        showLevelLabel();
    }
    if (const oneWorld* world = currentRecord())
        paintWorld(*world, true);
    makeWorld();
    chooseAlarmSlots();
    currentDoomedLetters.clear();
    resetWorld();
    nextLevel();
}

void LevelManagerScript::makeWorld() {
    const oneWorld* world = currentRecord();
    if (world == nullptr)
        return;
    baseDistance = world->worldDistance;
    distanceInterval = world->worldInterval;
    for (std::size_t i = 0; i < worldDistanceArray.size(); ++i) {
        worldDistanceArray[i] = baseDistance + static_cast<float>(i + 1) * distanceInterval;
    }
}

void LevelManagerScript::makeGoals() {
    winning = false;
    oneWorld* world = currentRecord();
    if (currentLevel < 0 || currentLevel >= static_cast<int>(worldDistanceArray.size()))
        return;
    const float distance = worldDistanceArray[static_cast<std::size_t>(currentLevel)];
    if (goal != nullptr) {
        platform::Object& copy = engine().instantiate(*goal);
        copy.transform.localRotation = goal->transform.localRotation;
        copy.transform.localPosition = {0.0f, 2.0f, distance};
        copy.setActive(true);  // the template waits inactive so that no clean-up finds it
    }
    goalDistance = distance;
    if (world != nullptr) {
        world->gold = goalDistance;
        world->silver = 0.75f * goalDistance;
        world->bronze = 0.5f * goalDistance;
    }
}

void LevelManagerScript::chooseAlarmSlots() {
    currentAvailableLetters.clear();
    for (int slot = 0; slot < kTileSlots; ++slot)
        currentAvailableLetters.push_back(slot);
}

void LevelManagerScript::nextLevel() {
    if (numberOfDoomedLetters <= 0) {
        numberOfDoomedLetters = 1;
    } else if (numberOfDoomedLetters > kTileSlots) {
        engine().log().write("maximum number of doomed tiles");
        return;
    }
    if (!currentAvailableLetters.empty()) {
        const int pick =
            engine().random().range(0, static_cast<int>(currentAvailableLetters.size()));
        currentDoomedLetters.push_back(currentAvailableLetters[static_cast<std::size_t>(pick)]);
        currentAvailableLetters.erase(currentAvailableLetters.begin() + pick);
        numberOfDoomedLetters += 1;
    }
    if (Master* board = Master::master) {
        std::fill(board->doomedLetters.begin(), board->doomedLetters.end(), 0);
        for (int slot : currentDoomedLetters) {
            if (slot >= 0 && slot < static_cast<int>(board->doomedLetters.size())) {
                board->doomedLetters[static_cast<std::size_t>(slot)] = 1;
            }
        }
    }
}

void LevelManagerScript::resetWorld() {
    moveCourseBack(0.25f);
}

void LevelManagerScript::resetPositionOfLevel() {
    resetCamera();
    moveCourseBack(5.0f);
}

void LevelManagerScript::frameTheGoal() {
    if (goalFramed_ || camera == nullptr)
        return;
    goalFramed_ = true;
    engine()
        .tweens()
        .moveLocal(*camera, cameraPlace + kGoalFramingOffset, kGoalFramingSeconds)
        .setEase(platform::Ease::InOutQuad);
}

void LevelManagerScript::resetCamera() {
    // Only a framed goal moved it: the camera's own zooms (the side screens') are left alone.
    if (!std::exchange(goalFramed_, false) || camera == nullptr)
        return;
    engine().tweens().stopTarget(camera);
    camera->transform.localPosition = cameraPlace;
}

void LevelManagerScript::restart() {
    clearScenery();
    resetWorld();
    showLevelLabel();
    if (EnemyManagerScript* race = EnemyManagerScript::instance)
        race->resetBirdPos();
}

void LevelManagerScript::updateWorld() {
    clearScenery();
    levelID += 1;
    currentLevel += 1;
    showLevelLabel();
    if (currentLevel < static_cast<int>(worldDistanceArray.size()))
        return;
    if (currentWorld + 1 >= static_cast<int>(allWorlds.size())) {
        // The last level of the last world: there is no world to go on to, so the level is
        // played again rather than reading past the end of the table.
        levelID -= 1;
        currentLevel -= 1;
        showLevelLabel();
        engine().log().write("no world after the last world");
        return;
    }
    currentWorld += 1;
    engine().events().publish(WorldReached{currentWorld + 1});
    nextWorld();
}

void LevelManagerScript::nextWorld() {
    if (EnemyManagerScript* race = EnemyManagerScript::instance)
        race->resetBirdPos();
    currentLevel = 0;
    showLevelLabel();
    DestroyAllObjects();
    makeWorld();
    if (platform::Object* camera = worldCamera())
        engine().tweens().moveLocalZ(*camera, 0.0f, 1.0f);
    if (const oneWorld* world = currentRecord())
        paintWorld(*world, true);
}

void LevelManagerScript::changeSky(int selectedWorld) {
    const int selected = selectedWorld - 1;
    if (selected < 0 || selected >= static_cast<int>(allWorlds.size()))
        return;
    paintWorld(allWorlds[static_cast<std::size_t>(selected)], false);
}

void LevelManagerScript::DestroyAllObjects() {
    if (worldObjects != nullptr)
        engine().tweens().scale(*worldObjects, {}, 0.25f);
    for (const char* tag : {"Goal", "Sign"}) {
        for (platform::Object* object : engine().findAllWithTag(tag))
            engine().destroy(*object);
    }
}

void LevelManagerScript::finish() {
    if (leftDust != nullptr)
        leftDust->play();
    if (rightDust != nullptr)
        rightDust->play();
}

// ---- Flight -------------------------------------------------------------------------------

void LevelManagerScript::startMoving() {
    winning = false;
    resetCamera();
    for (platform::Object* scenery : engine().findAllWithTag("WorldParent")) {
        engine().tweens().scale(*scenery, Vec3::one(), 0.25f);
    }
    if (worldObjects != nullptr)
        engine().tweens().scale(*worldObjects, Vec3::one(), 0.25f);
    if (platform::Rigidbody* rb = body())
        rb->drag = kFlightDrag;
    velocity = baseSpeed + kCruiseMargin;
    // The next level and a replay start again while the previous run's speed loop still
    // flies on behind the end card: one ramp and one loop at a time, or the old loop holds
    // the body at cruising speed over the new ramp. The finish sequence and the boosts are
    // left alone.
    stopSequence(rampUp);
    stopSequence(speedLoop);
    engine().tweens().stopTarget(&rampValue);
    rampUp = startSequence(moveSlowly());
    // A run resumed after the continue: the rivals fly on from where they stopped.
    const StatsManagerScript* clock = StatsManagerScript::instance;
    EnemyManagerScript* race = EnemyManagerScript::instance;
    if (clock != nullptr && clock->timeStarted && race != nullptr)
        race->startRivals(goalDistance);
}

platform::Sequence LevelManagerScript::moveSlowly() {
    rampValue = 0.0f;
    engine().tweens().value(&rampValue, 0.0f, velocity, kRampSeconds,
                            [this](float v) { rampValue = v; });
    const double rampEnd = engine().time().time() + kRampSeconds;
    // Between two steps drag only slows the body below the speed the ramp set; a faster body
    // has been pushed by a word's boost, and from then on the ramp only lifts it to the ramp
    // value, never takes the push away. The speed at the start is the previous run's, no push.
    platform::Rigidbody* start = body();
    float lastSet = start != nullptr ? start->velocity.length() : 0.0f;
    bool boosted = false;
    while (rampValue < velocity) {
        co_await platform::wait(0.1);
        // A stopped tween (every tween is stopped on the way back to the menu) never lands:
        // once the ramp's time is over, the ramp value is put where the tween would have
        // landed, so that the ramp ends and the speed loop takes over.
        if (!engine().tweens().isTweening(&rampValue) && engine().time().time() >= rampEnd)
            rampValue = velocity;
        if (platform::Rigidbody* rb = body()) {
            const float speed = rb->velocity.length();
            boosted = boosted || speed > lastSet;
            lastSet = boosted ? std::max(rampValue, speed) : rampValue;
            rb->velocity = Vec3::forward() * lastSet;
        }
    }
    if (groundParticle != nullptr)
        groundParticle->simulationSpeed = kDustAtRest;
    speedLoop = startSequence(accelerate());
}

platform::Sequence LevelManagerScript::accelerate() {
    // One pass a frame; the frame is the "duration of the last frame" the loop waits for.
    while (bodySpeed() > baseSpeed) {
        co_await platform::nextFrame();
        speedLoopPass();
    }
}

void LevelManagerScript::showDistanceLeft() {
    const Master* board = Master::master;
    if (board == nullptr || board->bird == nullptr || distanceDifference == nullptr)
        return;
    const float left = std::floor(goalDistance - board->bird->position().z);
    if (left >= 0.0f)
        distanceDifference->text = std::to_string(static_cast<long long>(left)) + "M";
}

void LevelManagerScript::speedLoopPass() {
    Master* board = Master::master;
    platform::Rigidbody* rb = body();
    if (board == nullptr || rb == nullptr)
        return;

    if (board->startedLevel) {
        showDistanceLeft();
        if (board->bird != nullptr && !board->tutorialOn &&
            goalDistance - board->bird->position().z < kGoalFramingDistance)
            frameTheGoal();
    }

    velocity = rb->velocity.length();
    const int shown = static_cast<int>(std::floor(velocity));
    if (shown < 3) {
        if (velocityText != nullptr)
            velocityText->text = std::string("2") + kSpeedUnit;
        if (groundParticle != nullptr)
            groundParticle->simulationSpeed = kDustAtRest;
    } else {
        if (StatsManagerScript* stats = StatsManagerScript::instance)
            stats->UpdateSpeed(shown);
        if (velocityText != nullptr)
            velocityText->text = std::to_string(shown) + kSpeedUnit;
        if (groundParticle != nullptr) {
            groundParticle->simulationSpeed = velocity / 10.0f + kDustAtRest;
        }
    }

    if (rb->velocity.length() <= baseSpeed) {
        if (birdAnim != nullptr)
            birdAnim->setInteger("AnimationPar", 0);
        rb->velocity = Vec3::forward() * (baseSpeed + kCruiseMargin);
    }

    const float cameraZ = board->worldCam->position().z;
    if (progressGoal != nullptr && currentLevel >= 0 &&
        currentLevel < static_cast<int>(worldDistanceArray.size())) {
        const float levelDistance = worldDistanceArray[static_cast<std::size_t>(currentLevel)];
        if (levelDistance > 0.0f) {
            engine().tweens().sliderValue(*progressGoal, cameraZ / levelDistance, 0.1f);
        }
    }

    if (EnemyManagerScript* race = EnemyManagerScript::instance)
        race->checkPlace();

    if (board->bird != nullptr && board->bird->childCount() > 0) {
        engine().tweens().moveLocal(board->bird->child(0), {}, 0.0f);
    }

    if (reachedGoal()) {
        if (!winning && board->levelStarted) {
            // The clock stops at the goal: the time running out during the finish must not
            // turn a won run into a lost one.
            board->startedLevel = false;
            board->saveRecords();  // a won level keeps its best-ever records like a lost one
            startFinish();
        }
        winning = true;
    }
}

platform::Sequence LevelManagerScript::speedBoost(int length) {
    platform::Rigidbody* rb = body();
    if (rb != nullptr)
        rb->drag = kBoostDrag;
    speedBonus = static_cast<float>(length * 3);
    if (birdAnim != nullptr)
        birdAnim->setTrigger("Flap");
    co_await platform::wait(0.01);

    // The body is looked up again after every wait: the course may have been torn down.
    if (AudioManagerScript* audio = AudioManagerScript::instance)
        audio->playFlap();
    if ((rb = body()) == nullptr)
        co_return;
    rb->addForce(Vec3::forward() * speedBonus, platform::ForceMode::Force);
    co_await platform::wait(length * 0.1 + 0.5);

    if ((rb = body()) == nullptr)
        co_return;
    // The body's object is the tween's target, so the tween dies with the body.
    engine().tweens().value(
        &rb->object(), [rb] { return rb->drag; }, kFlightDrag, 1.5f,
        [rb](float d) { rb->drag = d; });
}

void LevelManagerScript::stopMoving() {
    stopAllSequences();
    if (platform::Rigidbody* rb = body())
        rb->velocity = {};
    if (EnemyManagerScript* race = EnemyManagerScript::instance)
        race->stopRivals();
}

void LevelManagerScript::startFinish() {
    platform::EventHub& events = engine().events();
    if (events.listenerCount<FinishStarting>() > 0)
        events.publish(FinishStarting{*this});
    else
        startSequence(fadeOutSequence());
}

platform::Sequence LevelManagerScript::fadeOutSequence() {
    AnimationManagerScript* tiles = AnimationManagerScript::instance;
    if (AudioManagerScript* audio = AudioManagerScript::instance)
        audio->playWin();
    if (tiles != nullptr)
        tiles->fadeOut();
    if (Master* board = Master::master)
        board->clearGreen();
    // The run is over: the in-level buttons take no more presses from now on, not only once
    // the result comes up.
    engine().events().publish(PlayEnded{});
    co_await platform::wait(0.5);

    tiles = AnimationManagerScript::instance;
    if (tiles != nullptr)
        tiles->fadeOut();
    engine().events().publish(FinishFaded{});
    const Master* board = Master::master;
    const bool inTutorial = board != nullptr && board->tutorialOn;
    if (inTutorial) {
        if (tiles != nullptr)
            tiles->fadeOut();
    } else {
        DestroyAllObjects();
    }
    engine().events().publish(runFinished(inTutorial));
}

// ---- Engine hooks and helpers -------------------------------------------------------------

void LevelManagerScript::created() {
    platform::claimInstance(instance, *this);
    if (instance == this)
        listenToTheBoard();
}

void LevelManagerScript::listenToTheBoard() {
    platform::EventHub& hub = engine().events();
    heard.listen<BirdBoosted>(hub, BirdBoosted::courseOrder, [this](const BirdBoosted& e) {
        e.board.startSequence(speedBoost(e.strength), *this);
    });
    heard.listen<GameEnded>(hub, GameEnded::courseOrder, [this](const GameEnded&) {
        stopMoving();
        startFinish();
    });
    heard.listen<RestartAsked>(hub, RestartAsked::courseOrder,
                               [this](const RestartAsked&) { restart(); });
    heard.listen<LeavingForMenu>(hub, LeavingForMenu::courseOrder,
                                 [this](const LeavingForMenu&) { engine().destroy(*this); });
}

void LevelManagerScript::onDestroy() {
    heard.stopAll();
    engine().tweens().stopTarget(&rampValue);  // the ramp writes into this component
    platform::releaseInstance(instance, *this);
}

platform::Object* LevelManagerScript::worldCamera() const {
    return Master::master != nullptr ? Master::master->worldCam : nullptr;
}

platform::Rigidbody* LevelManagerScript::body() const {
    platform::Object* camera = worldCamera();
    return camera != nullptr ? camera->get<platform::Rigidbody>() : nullptr;
}

bool LevelManagerScript::reachedGoal() const {
    const platform::Object* camera = worldCamera();
    return camera != nullptr && camera->position().z >= goalDistance;
}

float LevelManagerScript::bodySpeed() const {
    const platform::Rigidbody* rb = body();
    return rb != nullptr ? rb->velocity.length() : 0.0f;
}

LevelManagerScript::oneWorld* LevelManagerScript::currentRecord() {
    if (currentWorld < 0 || currentWorld >= static_cast<int>(allWorlds.size()))
        return nullptr;
    return &allWorlds[static_cast<std::size_t>(currentWorld)];
}

void LevelManagerScript::clearScenery() {
    if (WorldManagerScript* scenery = WorldManagerScript::instance)
        scenery->clearRunScenery();
}

void LevelManagerScript::moveCourseBack(float seconds) {
    if (platform::Object* camera = worldCamera()) {
        engine().tweens().moveLocalZ(*camera, 0.0f, seconds);
    }
    if (EnemyManagerScript* race = EnemyManagerScript::instance)
        race->resetBirdPos();
}

void LevelManagerScript::paintWorld(const oneWorld& world, bool withGround) {
    platform::Tweens& tweens = engine().tweens();
    if (skybox != nullptr) {
        tweens.materialColor(*skybox, "_SkyTint", world.sky, changeColorDuration);
        if (withGround) {
            tweens.materialColor(*skybox, "_GroundColor", world.ground, changeColorDuration);
        }
    }
    if (sun != nullptr)
        tweens.lightColor(*sun, world.sun, changeColorDuration);
    tweens.fogColor(world.fog, changeColorDuration);
}

void LevelManagerScript::showLevelLabel() {
    if (levelText != nullptr)
        levelText->text = "LEVEL " + std::to_string(levelID);
}

}  // namespace plumtrel
