#pragma once
#include <string>

namespace platform {
class Object;
class Text;
}  // namespace platform

namespace plumtrel {

// Small steps that the screen transitions share; each does nothing without its object.
void show(platform::Object* object, bool shown);
void setText(platform::Text* label, std::string text);
// Starts the scenery spawner on its own component, so that it stops with the spawner.
void makeScenery();
// New scenery is spawned from the spawn marker, back at the start of the course.
void resetScenerySpawn();

}  // namespace plumtrel
