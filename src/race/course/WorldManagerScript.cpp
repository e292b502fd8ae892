/*
 * Fills the course with scenery batch by batch and clears it again. makeWorlds moves the spawn
 * marker ahead of the camera, waits briefly, empties the stretch it is about to fill and places
 * copies of the current world's templates there. Clean-up finds pieces by their "World" tag, not
 * from a list, so a copy has to carry that tag to be removed. The distance to the next batch is
 * kept in spacingInt between calls.
 */
#include "race/course/WorldManagerScript.hpp"

#include "board/Master.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/io/Random.hpp"
#include "platform/tween/Tweens.hpp"
#include "race/LevelManagerScript.hpp"

namespace plumtrel {

WorldManagerScript* WorldManagerScript::instance = nullptr;

namespace {

constexpr int kBatchLength = 100;  // course units filled by one batch after the first

}  // namespace

platform::Sequence WorldManagerScript::makeWorlds() {
    LevelManagerScript* course = LevelManagerScript::instance;
    if (course != nullptr)
        course->makeWorld();
    const Master* board = Master::master;
    if (worldMaker != nullptr && board != nullptr && board->worldCam != nullptr) {
        // The first batch starts 25 units ahead by default; after it spacingInt is 100, so later
        // markers go 100 ahead.
        const float ahead = board->worldCam->position().z + static_cast<float>(spacingInt);
        engine().tweens().moveLocalZ(*worldMaker, ahead, 0.0f);
    }
    spacingInt = kBatchLength;
    co_await platform::wait(0.1);

    // The course is fetched again because it may have changed during the wait.
    course = LevelManagerScript::instance;
    if (worldMaker == nullptr || course == nullptr || interval <= 0)
        co_return;
    const int world = course->currentWorld;
    if (world < 0 || world >= static_cast<int>(allObjects.size()))
        co_return;
    const std::vector<platform::Object*>& pieces =
        allObjects[static_cast<std::size_t>(world)].worldPieces;
    if (pieces.empty())
        co_return;

    platform::Random& random = engine().random();
    const platform::Vec3 marker = worldMaker->transform.localPosition;
    // With interval 10 this gives 10 pieces, at 0 to 90 units past the marker; with 30 the
    // division gives 3.
    const int count = spacingInt / interval;
    // A batch takes the place of whatever scenery still stands where it lands (left there by a
    // run that ended short of it, before the course was put back), so that pieces never pile
    // up from one run to the next.
    clearScenery(marker.z, marker.z + static_cast<float>(count * interval));
    for (int i = 0; i < count; ++i) {
        // Either side is equally likely, and the strip between -3 and 3 stays free for the flight.
        const float x =
            random.value() > 0.5f ? random.range(-5.0f, -3.0f) : random.range(3.0f, 5.0f);
        const platform::Object* piece =
            pieces[static_cast<std::size_t>(random.range(0, static_cast<int>(pieces.size())))];
        // An empty template slot leaves a gap in the row.
        if (piece == nullptr)
            continue;
        platform::Object& copy = engine().instantiate(*piece);
        copy.transform.localPosition = {x, piece->transform.localPosition.y + marker.y,
                                        marker.z + static_cast<float>(i * interval)};
        copy.transform.localRotation = piece->transform.localRotation;
        copy.setActive(true);  // templates wait inactive so that no clean-up finds them
    }
}

void WorldManagerScript::destoryWorlds() {
    for (platform::Object* piece : engine().findAllWithTag("World"))
        engine().destroy(*piece);
}

void WorldManagerScript::clearScenery(float fromZ, float toZ) {
    for (platform::Object* piece : engine().findAllWithTag("World")) {
        // A piece nested under another "World" piece is left to its parent, whose position decides
        // for both.
        const bool topmost = piece->parent() == nullptr || !piece->parent()->compareTag("World");
        const float z = piece->position().z;
        if (topmost && z >= fromZ && z < toZ)
            engine().destroy(*piece);
    }
}

void WorldManagerScript::clearRunScenery() {
    // Sequences stop first, or a makeWorlds still in its wait would spawn its batch after the
    // clean-up.
    stopAllSequences();
    destoryWorlds();
}

void WorldManagerScript::fadeWorlds() {
    // The delayed call goes by name, so this string and the one in receive have to change
    // together.
    invoke("destoryWorlds", 1.0);
}

void WorldManagerScript::created() {
    platform::claimInstance(instance, *this);
}

void WorldManagerScript::onDestroy() {
    platform::releaseInstance(instance, *this);
}

bool WorldManagerScript::receive(std::string_view message) {
    if (message == "destoryWorlds") {
        destoryWorlds();
    } else if (message == "fadeWorlds") {
        fadeWorlds();
    } else {
        return false;
    }
    return true;
}

}  // namespace plumtrel
