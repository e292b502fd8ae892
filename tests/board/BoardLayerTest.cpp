// The board is the lowest of the game's folders: it includes only its own headers and the
// engine layer's. What it tells the folders above it goes through board/BoardEvents.hpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::regex kProjectInclude(R"(^\s*#\s*include\s*"([^"/]+)/[^"]+\")");

TEST(BoardLayer, IncludesOnlyItselfAndTheEngineLayer) {
    const fs::path board = fs::path(PLUMTREL_SOURCE_DIR) / "src" / "board";
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(board)) {
        const fs::path& file = entry.path();
        if (file.extension() != ".cpp" && file.extension() != ".hpp")
            continue;
        ++checked;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            std::smatch include;
            if (!std::regex_search(line, include, kProjectInclude))
                continue;
            const std::string folder = include[1].str();
            if (folder != "board" && folder != "platform")
                ADD_FAILURE() << file.filename().string() << ": " << line;
        }
    }
    EXPECT_GT(checked, 0) << "no board sources found";
}

}  // namespace
