#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Sequence.hpp"

namespace platform {
class Object;
}

namespace plumtrel {

// Spawns scenery on both sides of the course ahead of the camera, one batch of 100 units at a
// time. Each world has its own scenery templates; a template's position gives the height of
// its copies and its rotation theirs.
class WorldManagerScript : public platform::Behaviour<WorldManagerScript> {
  public:
    // The scenery templates of one world.
    struct worldObjects {
        std::vector<platform::Object*> worldPieces;  // templates, each tagged "World"
    };

    static WorldManagerScript* instance;  // the scene's one scenery spawner

    platform::Object* worldMaker = nullptr;  // the spawn marker, tagged "Worldmaker"
    std::vector<worldObjects> allObjects;    // one record per world
    int interval = 10;                       // spacing of the pieces along the course
    int spacingInt = 25;                     // how far ahead the marker goes for the next batch

    platform::Sequence makeWorlds();
    void destoryWorlds();
    // The end of a run: a batch still waiting is dropped and every piece goes. The endzone
    // only removes what the camera flies past, so a run that ends short of its last batch
    // would otherwise leave that batch on the course for every run after it.
    void clearRunScenery();
    void fadeWorlds();
    // Every piece standing from `fromZ` up to (not including) `toZ` along the course.
    void clearScenery(float fromZ, float toZ);

    // Engine hooks.
    void created() override;
    void onDestroy() override;
    bool receive(std::string_view message) override;
};

}  // namespace plumtrel
