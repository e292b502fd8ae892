#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Engine.hpp"
#include "platform/core/FrameStep.hpp"

namespace platform {

class Object;

// A headless engine's settings: the data folder, the seed (0: seeded from the clock) and the
// saves' mode given, and the log kept off standard error. Saves are made at once unless asked
// otherwise, so that a test reads from the disk what the game has just saved.
EngineConfig headlessConfig(std::uint64_t seed, const std::filesystem::path& dataFolder,
                            SaveMode saves = SaveMode::AtOnce);

// Drives an engine the way a player does, on the deterministic clock: every frame is the
// platforms' own frame step of exactly 1/60 s, and presses, drags, releases, typed text and
// keys are queued and then one frame is stepped so that the engine routes them. Used by the
// tests and the benchmarks.
class Harness {
  public:
    static constexpr double kFrame = Time::kFrame60;

    // A headless engine; without a data folder a fresh temporary one is made (and removed).
    explicit Harness(std::uint64_t seed = 1, std::filesystem::path dataFolder = {},
                     SaveMode saves = SaveMode::AtOnce);
    ~Harness();

    Engine& engine() { return engine_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

    void frames(int count);
    // Steps the number of whole frames closest to `seconds`.
    void seconds(double seconds);

    // The active object of that name (throws std::runtime_error when there is none).
    Object& object(std::string_view name);

    void press(Object& object);
    void press(std::string_view name) { press(object(name)); }
    void dragTo(Object& object);
    void dragTo(std::string_view name) { dragTo(object(name)); }
    void dragToPoint(Vec2 screenPoint);
    void release();
    void tap(std::string_view name);
    // Presses the object's centre, moves by `canvasDelta` (its canvas's units) one even step a
    // frame over `seconds`, and releases there: one frame for the press, one per step, one for
    // the release. A quick drag leaves a list gliding; to stop it still, hold at the end with
    // press, dragToPoint and release instead.
    void drag(Object& object, Vec2 canvasDelta, double seconds = 0.25);
    void drag(std::string_view name, Vec2 canvasDelta, double seconds = 0.25) {
        drag(object(name), canvasDelta, seconds);
    }
    void type(std::string_view text);
    void key(Key key);

    bool logged(std::string_view line);
    std::size_t loggedCount(std::string_view line);

  private:
    static std::filesystem::path makeTempFolder();
    Vec2 pointOf(Object& object);

    bool ownsFolder_;                   // the temporary folder is removed with the harness
    std::filesystem::path dataFolder_;  // the engine's persistent data folder
    Engine engine_;
    FrameStep step_{engine_, true};  // the deterministic clock
    Vec2 pointer_;                   // where the simulated finger is
};

}  // namespace platform
