// Plumtrel's entry point. For now the game runs headless: it starts the engine, loads the
// packaged dictionary and the player's settings, runs a second of the game loop on the
// deterministic clock and reports what it loaded.
#include <cstdio>  // Required for: std::printf

#include "board/wordCheck.hpp"
#include "platform/core/Engine.hpp"
#include "platform/io/DataFolder.hpp"
#include "platform/io/Resources.hpp"

int main() {
    platform::Engine engine;
    std::vector<std::string> alphabet;
    for (char c = 'a'; c <= 'z'; ++c)
        alphabet.emplace_back(1, c);
    wordCheck::setLanguage(alphabet);
    for (int frame = 0; frame < 60; ++frame)
        engine.tick(platform::Time::kFrame60);
    std::printf("plumtrel: %zu words loaded from %s\n", wordCheck::wordList.size(),
                (engine.resources().root() / "Dictionary").c_str());
    std::printf("plumtrel: settings and progress kept in %s\n", engine.data().path().c_str());
    std::printf("plumtrel: ran %llu frames (%.2f s of game time)\n",
                static_cast<unsigned long long>(engine.time().frameCount()), engine.time().time());
    return 0;
}
