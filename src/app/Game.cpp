#include "app/Game.hpp"

#include <cstdio>  // Required for: std::fprintf
#include <iostream>
#include <memory>
#include <stdexcept>

#include "app/GameScene.hpp"
#include "app/LevelSeed.hpp"
#include "app/ScriptRunner.hpp"
#include "app/StateDump.hpp"
#include "board/Master.hpp"
#include "platform/App.hpp"
#include "platform/WindowOptions.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/StartupTimes.hpp"
#include "platform/io/DataFolder.hpp"
#include "platform/io/JsonText.hpp"
#include "platform/io/LinkOpener.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/StatsManagerScript.hpp"
#include "race/art/Models.hpp"
#include "screens/BackButtonManagerScript.hpp"

namespace plumtrel {
namespace {

constexpr double kFrame = platform::Time::kFrame60;
constexpr int kLongestHeadlessRun = 60 * 60 * 15;  // frames: a quarter of an hour of play

int reportScriptError(const ScriptRunner& runner) {
    std::fprintf(stderr, "plumtrel: line %d: %s\n", runner.error()->line,
                 runner.error()->reason.c_str());
    return 2;
}

// Whether the run has reached a point where the player would have to act: over, finished,
// waiting at the continue offer, or on the menu.
bool runAtRest() {
    const BackButtonManagerScript* back = BackButtonManagerScript::instance;
    if (back != nullptr && back->showingMenu)
        return true;
    const Master* board = Master::master;
    const LevelManagerScript* course = LevelManagerScript::instance;
    const StatsManagerScript* stats = StatsManagerScript::instance;
    return (board != nullptr && board->isOver) || (course != nullptr && course->winning) ||
           (stats != nullptr && stats->isShowingVideo);
}

// Writes one dump line, exactly as the script command does.
void dumpState(platform::Engine& engine, std::ostream& out) {
    ScriptRunner report(engine, {"dump"}, out);
    while (report.beforeFrame()) {
    }
}

// Without a script the headless game plays its level until the run comes to rest and
// reports it.
int runUntilTheRunEnds(platform::Engine& engine) {
    engine.tick(kFrame);  // the scene opens
    for (int frame = 1; frame < kLongestHeadlessRun && !runAtRest(); ++frame)
        engine.tick(kFrame);
    dumpState(engine, std::cout);
    return 0;
}

// The lines of the script: standard input, line by line as it arrives, for "-", else the
// whole file, read before the game starts.
std::optional<ScriptRunner::LineSource> openScript(const std::string& script) {
    if (script == "-")
        return ScriptRunner::linesOf(std::cin);
    auto lines = ScriptRunner::readLines(script);
    if (!lines) {
        std::fprintf(stderr, "plumtrel: cannot read the script %s\n", script.c_str());
        return std::nullopt;
    }
    return ScriptRunner::linesOf(std::move(*lines));
}

int runHeadless(platform::Engine& engine, const Options& options) {
    if (options.script.empty())
        return runUntilTheRunEnds(engine);
    auto lines = openScript(options.script);
    if (!lines)
        return 2;
    ScriptRunner runner(engine, std::move(*lines), std::cout);
    // The back key on the menu quits: the run ends after that frame.
    while (runner.beforeFrame() && !engine.quitRequested())
        engine.tick(kFrame);
    return runner.error() ? reportScriptError(runner) : 0;
}

int runInWindow(platform::Engine& engine, const Options& options) {
    platform::WindowOptions window;
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    // The page's command line holds no script: the runner stays out of its module.
    const bool scripted = platform::App::kTakesScripts && !options.script.empty();
    ScriptRunner::LineSource lines;
    if (scripted) {
        auto opened = openScript(options.script);
        if (!opened)
            return 2;
        lines = std::move(*opened);
        window.deterministicClock = true;  // a script runs the same in the window and headless
    }
    if (!options.screenshot.empty()) {
        window.screenshot = options.screenshot;
        window.screenshotAfterSeconds = options.after;
    }
    window.reportFrameTimes = options.frameTimes;
    window.reportStartup = options.startupTime;
    // The player sees at once that this window keeps nothing (the log says why).
    if (!engine.data().saving())
        window.title += " - open elsewhere, not saving";
    try {
        platform::App app(engine, window);
        app.setStateReport([game = &engine] { return platform::jsonText(stateDump(*game)); });
        std::unique_ptr<ScriptRunner> runner;
        if (scripted) {
            runner = std::make_unique<ScriptRunner>(
                engine, std::move(lines), std::cout,
                [&app](const std::string& file) { return app.screenshot(file); });
            app.setBeforeTick([&] {
                if (!runner->beforeFrame())
                    engine.quit();
            });
        }
        int status = app.run();
        if (runner && runner->error())
            return reportScriptError(*runner);
        return status;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr,
                     "plumtrel: no window (%s)\n"
                     "plumtrel: without a display, --headless plays without a window "
                     "(--script FILE drives it),\n"
                     "plumtrel: and xvfb-run -a plumtrel ... gives the window a virtual display "
                     "(--screenshot FILE --after SECONDS takes a picture)\n",
                     error.what());
        return 1;
    }
}

}  // namespace

int runGame(const Options& options) {
    platform::EngineConfig config;
    config.seed = levelSeed(options.seed, options.level);
    config.echoLog = !options.headless;
    config.servicesFile = options.services;
    platform::StartupTimes& startup = platform::startupTimes();
    // On the heap: in a browser the page's frames go on running the game after this stack
    // has been given back.
    auto game = std::make_unique<platform::Engine>(config);
    platform::Engine& engine = *game;
    engine.input().setDevelopmentKeys(options.developmentKeys);
    if (options.headless)
        engine.links().recordInsteadOfOpening();  // nobody is there to see a browser
    startup.lap("engine");
    if (options.headless) {
        engine.audio().makeClipsWhenNeeded();  // nothing is heard: no music is made
    } else {
        engine.audio().makeClipsInBackground();  // the window's first frame does not wait
    }
    addSounds(engine);
    startup.lap("sounds");
    addModels(engine.meshes());
    addGameScenes(engine, options.level, options.tutorial, options.date);
    // A level asked for on the command line starts at once; otherwise the game opens as on a
    // phone, in the tutorial scene.
    const bool straightToLevel = options.level != 0 && !options.tutorial;
    engine.scenes().loadNow(straightToLevel ? "gameScene1" : "tutorialScene");
    startup.lap("scene");
    if (options.headless && platform::App::kTakesScripts)
        return runHeadless(engine, options);
    return runInWindow(engine, options);
}

}  // namespace plumtrel
