/*
 * Turns a player's actions into queued input and whole frames of a headless engine. Each gesture
 * ends in the same frame stepper, so when a call returns the engine has already had a frame in
 * which to handle the input. Press, move and release share one remembered pointer position: a
 * release lifts wherever the last press or move left it, so it belongs after one of them.
 */
#include "support/Harness.hpp"

#include <unistd.h>   // Required for: getpid
#include <cmath>      // Required for: std::lround
#include <stdexcept>  // Required for: std::runtime_error

#include "platform/core/Object.hpp"
#include "platform/io/DataFolder.hpp"
#include "platform/io/LinkOpener.hpp"
#include "platform/io/Log.hpp"
#include "platform/ui/DragGesture.hpp"
#include "platform/ui/Layout.hpp"

namespace platform {

EngineConfig headlessConfig(std::uint64_t seed, const std::filesystem::path& dataFolder,
                            SaveMode saves) {
    EngineConfig config;
    config.seed = seed;
    config.dataFolder = dataFolder;
    config.echoLog = false;
    config.saves = saves;
    return config;
}

std::filesystem::path Harness::makeTempFolder() {
    // The process id keeps test processes running side by side apart, and the counter separates
    // harnesses within one process. Ids can be reused, so whatever an earlier run left under the
    // same name is cleared first.
    static int counter = 0;
    auto folder = std::filesystem::temp_directory_path() /
                  ("plumtrel-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Members initialise in the order the class declares them, which matters here: the emptiness test
// must read the argument before it is moved from, and the engine needs the finished path.
Harness::Harness(std::uint64_t seed, std::filesystem::path dataFolder, SaveMode saves)
    : ownsFolder_(dataFolder.empty()),
      dataFolder_(ownsFolder_ ? makeTempFolder() : std::move(dataFolder)),
      engine_(headlessConfig(seed, dataFolder_, saves)) {
    engine_.links().recordInsteadOfOpening();  // a test never starts a browser
}

Harness::~Harness() {
    if (ownsFolder_) {
        engine_.data().flush();  // no save may land in the folder while it is removed
        // The error_code overload reports a failed removal instead of throwing, which would end
        // the program from inside a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder_, ignored);
    }
}

void Harness::frames(int count) {
    for (int i = 0; i < count; ++i)
        step_(kFrame);
}

void Harness::seconds(double seconds) {
    // Rounds because the quotient may fall just under a whole number, where a plain cast would
    // drop a frame; 0.25 s gives 15 frames.
    frames(static_cast<int>(std::lround(seconds / kFrame)));
}

Object& Harness::object(std::string_view name) {
    Object* found = engine_.find(name);
    if (found == nullptr)
        throw std::runtime_error("no active object named " + std::string(name));
    return *found;
}

Vec2 Harness::pointOf(Object& object) {
    return layout::screenCenter(object, engine_.screen());
}

void Harness::press(Object& object) {
    pointer_ = pointOf(object);
    engine_.input().queuePointer({PointerEvent::Kind::Down, pointer_});
    frames(1);
}

void Harness::dragTo(Object& object) {
    dragToPoint(pointOf(object));
}

void Harness::dragToPoint(Vec2 screenPoint) {
    pointer_ = screenPoint;
    engine_.input().queuePointer({PointerEvent::Kind::Move, pointer_});
    frames(1);
}

void Harness::release() {
    engine_.input().queuePointer({PointerEvent::Kind::Up, pointer_});
    frames(1);
}

void Harness::drag(Object& object, Vec2 canvasDelta, double seconds) {
    int steps = static_cast<int>(std::lround(seconds / kFrame));
    std::vector<Vec2> points = dragGesture(object, canvasDelta, steps, engine_.screen());
    pointer_ = points.front();
    engine_.input().queuePointer({PointerEvent::Kind::Down, pointer_});
    frames(1);
    // Starts at 1 because the press already used the first point.
    for (std::size_t i = 1; i < points.size(); ++i)
        dragToPoint(points[i]);
    release();
}

void Harness::tap(std::string_view name) {
    press(name);
    release();
}

void Harness::type(std::string_view text) {
    for (char c : text)
        engine_.input().queueCharacter(c);
    frames(1);
}

void Harness::key(Key key) {
    engine_.input().queueKey(key);
    frames(1);
}

bool Harness::logged(std::string_view line) {
    return engine_.log().contains(line);
}

std::size_t Harness::loggedCount(std::string_view line) {
    return engine_.log().count(line);
}

}  // namespace platform
