// Plumtrel's entry point: reads the command line and runs the game.
#include <iostream>
#include <string>
#include <vector>

#include "app/Game.hpp"
#include "app/Options.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    auto options = plumtrel::parseOptions(arguments, error);
    if (!options) {
        std::cerr << "plumtrel: " << error << "\n" << plumtrel::kUsage;
        return 2;
    }
    if (options->help) {
        std::cout << plumtrel::kUsage;
        return 0;
    }
    return plumtrel::runGame(*options);
}
