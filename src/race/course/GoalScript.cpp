/*
 * Switches off the bird's collider when it reaches the goal, and holds a finish sequence that the
 * message "fadeOut" can start. The sequence hides the tiles, waits half a second, destroys the
 * course unless the tutorial is on, and then publishes the finish with that tutorial flag. Board,
 * course and tiles are reached through their shared instances, and a missing one is passed over.
 */
#include "race/course/GoalScript.hpp"

#include "board/Master.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/EventHub.hpp"
#include "platform/core/Object.hpp"
#include "platform/world/Collider.hpp"
#include "race/AnimationManagerScript.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/RaceEvents.hpp"

namespace plumtrel {

namespace {

void hideTiles() {
    if (AnimationManagerScript* tiles = AnimationManagerScript::instance)
        tiles->fadeOut();
}

}  // namespace

void GoalScript::fadeOut() {
    startSequence(fadeOutSequence());
}

platform::Sequence GoalScript::fadeOutSequence() {
    hideTiles();
    if (Master* board = Master::master)
        board->clearGreen();
    co_await platform::wait(0.5);

    hideTiles();
    // Looked up afresh, since the board may have changed or gone during the wait.
    const Master* board = Master::master;
    const bool inTutorial = board != nullptr && board->tutorialOn;
    if (inTutorial) {
        hideTiles();
    } else if (LevelManagerScript* course = LevelManagerScript::instance) {
        course->DestroyAllObjects();
    }
    engine().events().publish(runFinished(inTutorial));
}

void GoalScript::resetTiles() {
    if (Master* board = Master::master)
        board->checkPointCall();
}

void GoalScript::onTriggerEnter(platform::Collider& other) {
    if (!other.object().compareTag("Bird"))
        return;
    if (object().compareTag("Checkpoint") || !object().compareTag("Goal"))
        return;
    const Master* board = Master::master;
    // The collider sits on the bird's first child, so a bird without children is left as it is.
    if (board == nullptr || board->bird == nullptr || board->bird->childCount() == 0)
        return;
    if (auto* collider = board->bird->child(0).get<platform::Collider>()) {
        collider->setEnabled(false);
    }
}

bool GoalScript::receive(std::string_view message) {
    if (message == "fadeOut") {
        fadeOut();
    } else if (message == "resetTiles") {
        resetTiles();
    } else {
        return false;
    }
    return true;
}

}  // namespace plumtrel
