// Only the engine layer (src/platform/) may reach GL, GLFW, OpenAL or emscripten, directly or
// through an engine header it includes, and the build picks the backend's files, so nothing
// outside the layer chooses one with the preprocessor.
#include <gtest/gtest.h>

#include <algorithm>  // Required for: std::mismatch, std::sort
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

const std::regex kBackendLine(
    R"(^\s*#\s*(include\s*[<"](AL/|GL/|GLES\d?/|EGL/|KHR/|GLFW/|emscripten[/.])|)"
    R"((if|ifdef|ifndef|elif)\b.*(__EMSCRIPTEN__|EMSCRIPTEN|PLUMTREL_HAS_|GLFW_)))");
const std::regex kProjectInclude(R"(^\s*#\s*include\s*"([^"]+)\")");

std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Finds, for the sources under `root` (a src/ folder) that are outside root/platform, every
// backend line they hold or reach through the project headers they include.
class BoundaryCheck {
  public:
    explicit BoundaryCheck(fs::path root) : root_(std::move(root)) {}

    std::vector<std::string> violations() {
        std::vector<std::string> found;
        const fs::path engine = root_ / "platform";
        for (const auto& entry : fs::recursive_directory_iterator(root_)) {
            const fs::path& file = entry.path();
            bool source = file.extension() == ".cpp" || file.extension() == ".hpp";
            bool inEngine =
                std::mismatch(engine.begin(), engine.end(), file.begin()).first == engine.end();
            if (!entry.is_regular_file() || !source || inEngine)
                continue;
            ++checked_;
            for (const std::string& line : reached(file))
                found.push_back(fs::relative(file, root_).string() + ": " + line);
        }
        return found;
    }
    int checked() const { return checked_; }

  private:
    // The backend lines of `file` and of the project headers it includes, transitively.
    const std::vector<std::string>& reached(const fs::path& file) {
        auto known = reached_.find(file);
        if (known != reached_.end())
            return known->second;
        std::vector<std::string>& lines = reached_[file];  // empty while being walked: no cycles
        std::vector<std::string> found;
        std::istringstream text(readText(file));
        for (std::string line; std::getline(text, line);) {
            std::smatch include;
            if (std::regex_search(line, kBackendLine)) {
                found.push_back(line);
            } else if (std::regex_search(line, include, kProjectInclude) &&
                       fs::exists(root_ / include[1].str())) {
                for (const std::string& deeper : reached(root_ / include[1].str()))
                    found.push_back(include[1].str() + " -> " + deeper);
            }
        }
        lines = std::move(found);
        return lines;
    }

    fs::path root_;                                         // the src/ folder
    std::map<fs::path, std::vector<std::string>> reached_;  // per file, walked once
    int checked_ = 0;                                       // files outside the engine layer
};

TEST(EngineBoundary, FindsBackendsReachedDirectlyOrThroughEngineHeaders) {
    testing_support::TempFolder src;
    auto write = [&](const std::string& name, const std::string& text) {
        fs::create_directories((src.path() / name).parent_path());
        std::ofstream(src.path() / name) << text;
    };
    write("platform/Sound.hpp", "#pragma once\n#include <AL/al.h>\n");
    write("platform/Clean.hpp",
          "#pragma once\n#include <vector>\n#include \"platform/Deep.hpp\"\n");
    write("platform/Deep.hpp", "#pragma once\n#include \"platform/Clean.hpp\"\n");
    write("app/Reaches.cpp", "#include \"platform/Sound.hpp\"\n");
    write("app/Direct.cpp", "#include <emscripten/html5.h>\n#  include <GLFW/glfw3.h>\n");
    write("app/Chooses.cpp", "#ifdef __EMSCRIPTEN__\n#endif\n#if defined(PLUMTREL_HAS_WINDOW)\n");
    write("app/Fine.cpp",
          "#include \"platform/Clean.hpp\"\n#include <algorithm>\n#ifdef NDEBUG\n"
          "// #include <AL/al.h> in a comment\n");
    BoundaryCheck check(src.path());
    auto found = check.violations();
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{
                         "app/Chooses.cpp: #if defined(PLUMTREL_HAS_WINDOW)",
                         "app/Chooses.cpp: #ifdef __EMSCRIPTEN__",
                         "app/Direct.cpp: #  include <GLFW/glfw3.h>",
                         "app/Direct.cpp: #include <emscripten/html5.h>",
                         "app/Reaches.cpp: platform/Sound.hpp -> #include <AL/al.h>",
                     }));
    EXPECT_EQ(check.checked(), 4);
}

TEST(EngineBoundary, NothingOutsideTheEngineLayerReachesABackend) {
    BoundaryCheck check(fs::path(PLUMTREL_SOURCE_DIR) / "src");
    for (const std::string& violation : check.violations())
        ADD_FAILURE() << violation;
    EXPECT_GT(check.checked(), 0) << "no game sources found";
}

}  // namespace
