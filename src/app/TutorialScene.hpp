#pragma once
#include <functional>

namespace platform {
class Engine;
}

namespace plumtrel {

// How the tutorial scene hands over to the game scene.
struct TutorialSetup {
    bool alwaysRun = false;                 // run the tutorial even when it was played
    std::function<void()> startFirstLevel;  // the game scene then starts level 1 by itself
};

// Builds "tutorialScene": the components that outlive scene changes (sound, back key, ads),
// a short course with the tutorial bird, its camera and the goal, the tutorial's own board
// with six laid-out letters and the finger over the first three, the instruction text, the
// race display and its arrows, the covers, and the tutorial manager that runs it all.
void buildTutorialScene(platform::Engine& engine, const TutorialSetup& setup);

}  // namespace plumtrel
