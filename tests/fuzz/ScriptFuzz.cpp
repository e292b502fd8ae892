// Script lines from arbitrary bytes, run by the scripted mode on a headless engine: a bad
// line is reported with its number, and every dump line is JSON.
#include <cstddef>  // Required for: std::size_t
#include <cstdint>  // Required for: std::uint8_t
#include <cstdlib>  // Required for: std::abort
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ScriptRunner.hpp"
#include "platform/TempFolder.hpp"
#include "platform/core/Engine.hpp"

namespace {

// Enough frames for every command but the longest waits, which would only idle.
constexpr int kMostFrames = 600;

platform::Engine& engine() {
    static testing_support::TempFolder data;
    static platform::Engine engine([] {
        platform::EngineConfig config;
        config.dataFolder = data.path();
        config.seed = 1;
        config.echoLog = false;
        return config;
    }());
    return engine;
}

std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::cerr.rdbuf(nullptr);  // the headless screenshot notice would flood the run
    const auto lines = linesOf(std::string_view(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    plumtrel::ScriptRunner runner(engine(), lines, out);
    for (int frame = 0; frame < kMostFrames && runner.beforeFrame(); ++frame)
        engine().tick(platform::Time::kFrame60);

    if (const auto& error = runner.error()) {
        if (error->line < 1 || static_cast<std::size_t>(error->line) > lines.size() ||
            error->reason.empty()) {
            std::abort();
        }
    }
    std::istringstream dumped(out.str());
    for (std::string line; std::getline(dumped, line);) {
        if (!nlohmann::json::accept(line))
            std::abort();
    }
    return 0;
}
