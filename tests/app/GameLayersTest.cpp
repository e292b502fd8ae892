// The game's folders are layered, lowest first: board, race, progress, ads, commands and
// screens (one layer), app. A folder includes only folders at or below its own layer; what
// goes up goes through the event hub.
#include <gtest/gtest.h>

#include <algorithm>  // Required for: std::sort
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "platform/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

// Only the order of the numbers matters. Commands and screens share 4, so each may include the
// other. A folder missing from this table is ignored as an include target, and asking about it as
// the source makes at() throw.
const std::map<std::string, int> kLayers = {{"board", 0}, {"race", 1},     {"progress", 2},
                                            {"ads", 3},   {"commands", 4}, {"screens", 4},
                                            {"app", 5}};
// Captures the first path part of a quoted include. The anchor allows only blanks before the hash,
// so an include behind // does not match, nor does one in angle brackets.
const std::regex kGameInclude(R"(^\s*#\s*include\s*"([a-z]+)/[^"]+")");

// Every include in src/`folder` of a game folder above it, as "file: line".
std::vector<std::string> includesGoingUp(const fs::path& src, const std::string& folder) {
    std::vector<std::string> found;
    const int layer = kLayers.at(folder);
    for (const auto& entry : fs::recursive_directory_iterator(src / folder)) {
        const fs::path& file = entry.path();
        if (!entry.is_regular_file() || (file.extension() != ".cpp" && file.extension() != ".hpp"))
            continue;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            std::smatch include;
            if (!std::regex_search(line, include, kGameInclude))
                continue;
            auto target = kLayers.find(include[1].str());
            // Strictly greater, so equal layers pass: from race (1), progress (2) is reported and
            // board (0) is not. Folders outside the table, such as platform, end the lookup at
            // end().
            if (target != kLayers.end() && target->second > layer)
                found.push_back(fs::relative(file, src).string() + ": " + line);
        }
    }
    // Directory iteration has no specified order; sorting lets the test compare against a fixed
    // list.
    std::sort(found.begin(), found.end());
    return found;
}

TEST(GameLayers, FindsIncludesOfHigherFoldersAndAllowsTheSameLayerAndBelow) {
    testing_support::TempFolder src;
    auto write = [&](const std::string& name, const std::string& text) {
        fs::create_directories((src.path() / name).parent_path());
        std::ofstream(src.path() / name) << text;
    };
    // Nothing here goes up: screens is also layer 4, board is lower, platform is not in the table
    // and <vector> is not quoted.
    write("commands/Buttons.cpp",
          "#include \"screens/Menu.hpp\"\n#include \"board/Master.hpp\"\n"
          "#include \"platform/core/Engine.hpp\"\n#include <vector>\n");
    write("race/Course.cpp",
          "#include \"race/Course.hpp\"\n#include \"progress/Player.hpp\"\n"
          "// #include \"screens/Endcard.hpp\" in a comment\n");
    // The blanks around the hash must still match, and the reported line keeps them.
    write("race/Course.hpp", "#pragma once\n  #  include \"app/Launcher.hpp\"\n");
    EXPECT_TRUE(includesGoingUp(src.path(), "commands").empty());
    EXPECT_EQ(includesGoingUp(src.path(), "race"),
              (std::vector<std::string>{"race/Course.cpp: #include \"progress/Player.hpp\"",
                                        "race/Course.hpp:   #  include \"app/Launcher.hpp\""}));
}

TEST(GameLayers, NoGameFolderIncludesAHigherOne) {
    const fs::path src = fs::path(PLUMTREL_SOURCE_DIR) / "src";
    // A folder of the table that is absent under src makes the directory iterator throw, which
    // fails the test instead of passing it unseen.
    for (const auto& [folder, layer] : kLayers) {
        for (const std::string& include : includesGoingUp(src, folder))
            ADD_FAILURE() << include;
    }
}

}  // namespace
