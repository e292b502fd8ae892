// Plumtrel's entry point: reads the command line and runs the game.
#include <cstdio>  // Required for: std::fputs (no iostreams, which the page does without)
#include <string>
#include <vector>

#include "app/Game.hpp"
#include "app/Options.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    auto options = plumtrel::parseOptions(arguments, error);
    if (!options) {
        std::fprintf(stderr, "plumtrel: %s\n%s", error.c_str(), plumtrel::kUsage);
        return 2;
    }
    if (options->help) {
        std::fputs(plumtrel::kUsage, stdout);
        return 0;
    }
    return plumtrel::runGame(*options);
}
