#pragma once
#include <vector>

#include "race/WorldTuning.hpp"

namespace platform {
class Engine;
class Image;
class Object;
class Text;
}  // namespace platform

namespace plumtrel {

class AnimationManagerScript;
class AudioManagerScript;
class EnemyManagerScript;
class LevelManagerScript;
class Master;
class StatsManagerScript;
class WorldManagerScript;

// Builds the race in the scene being built: the world camera with its body, cameras and the
// player's bird, the rival birds at the start line, the goal and scenery templates, the spawn
// marker, the endzone, a signpost, the sun, sky and floor, the dust effects, the race's
// interface labels with the out-of-time panel, and the managers of the race configured from
// the tuning files. The course runs along +z from 0; the camera sits behind and above the
// bird.
class CourseBuilder {
  public:
    // The objects and managers that the rest of the scene wires up.
    struct Course {
        platform::Object* worldCam = nullptr;    // moves along the course; carries the bird
        platform::Object* bird = nullptr;        // the player's bird; child 0 the visible bird
        platform::Object* goal = nullptr;        // inactive goal template
        platform::Object* worldMaker = nullptr;  // the spawn marker
        platform::Object* endzone = nullptr;     // the clean-up volume behind the bird
        std::vector<platform::Object*> rivals;   // rival birds at the start line
        std::vector<platform::Image*> outofTimeImage;  // images of the out-of-time panel
        std::vector<platform::Text*> outofTimeText;    // labels of the out-of-time panel
        LevelManagerScript* levels = nullptr;          // worlds, levels and the flight
        EnemyManagerScript* race = nullptr;            // the star verdict and the race bubble
        WorldManagerScript* scenery = nullptr;         // the scenery spawner
        StatsManagerScript* stats = nullptr;           // the level clock and the run's totals
        AnimationManagerScript* fades = nullptr;       // shows and hides the hand of tiles
        std::vector<std::string> worldNames;           // the world table's names, per world
    };

    // Reads the tuning files through the engine's resources.
    explicit CourseBuilder(platform::Engine& engine);
    // Uses the given tuning instead (tests).
    CourseBuilder(platform::Engine& engine, WorldTuning tuning);

    // Builds the course. With a board, its worldCam and bird are set to the course's and its
    // tiles make the three groups of the tile animation (three tiles to a group, in order).
    Course build(Master* board = nullptr);

  private:
    // Each step builds its objects and hands them to the managers made first.
    void buildManagers(Course& course);
    void buildSky(Course& course);
    void buildWorldCamera(Course& course);
    void buildRivals(Course& course);
    void buildGoal(Course& course);
    void buildScenery(Course& course);
    void buildInterface(Course& course);
    void buildOutOfTimePanel(Course& course, platform::Object& canvas);
    void groupTiles(Course& course, const Master& board);

    platform::Engine& engine_;  // creates the objects
    WorldTuning tuning_;        // the worlds and the flight
};

}  // namespace plumtrel
