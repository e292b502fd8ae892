#pragma once
#include <optional>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Listenings.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Sequence.hpp"
#include "race/LevelChoice.hpp"

namespace platform {
class Animator;
class Light;
class Material;
class Object;
class ParticleSystem;
class Rigidbody;
class Slider;
class Text;
}  // namespace platform

namespace plumtrel {

// The worlds and levels of the course and the flight of the player's bird. Knows the world
// table, lays out each level's goal, paints the scene in the world's colours, advances from
// level to level and world to world, puts the course back to its start, and pushes the
// world camera's body along +z: a ramp-up, a boost per valid word, a floor speed, and the
// finish once the goal is passed.
class LevelManagerScript : public platform::Behaviour<LevelManagerScript> {
  public:
    // One world of the table; read-only at run time except the three distance marks.
    struct oneWorld {
        platform::Color sun;           // colour of the sun light (and the floor in the menu)
        platform::Color fog;           // fog colour
        platform::Color sky;           // "_SkyTint" of the sky material
        platform::Color ground;        // "_GroundColor" of the sky material
        float worldDistance = 0.0f;    // base distance of the world's courses
        float worldInterval = 0.0f;    // distance added per level
        int numOfLetters = 7;          // letter tiles in the hand
        int difficultyMultiplier = 0;  // per-level raise of the result card's time bands
        float oneTime = 0.0f;          // seconds left below which a won level earns one star
        float twoTime = 0.0f;          // below which it earns two, else three
        float threeTime = 0.0f;        // top of the three-star band on the result card
        float bronze = 0.0f;           // half the goal distance (goal placement writes it)
        float silver = 0.0f;           // three quarters of the goal distance (likewise)
        float gold = 0.0f;             // the goal distance; decides the stars (likewise)
        float timeLevel = 60.0f;       // clock of the world's first level, seconds
        float timeInterval = 0.0f;     // clock added per level, seconds
    };

    static LevelManagerScript* instance;  // the scene's one course manager

    // Worlds and levels.
    std::vector<oneWorld> allWorlds;  // the world table, indexed by currentWorld
    std::vector<float> worldDistanceArray = std::vector<float>(10, 0.0f);  // goal z per level
    int currentWorld = 0;                                                  // 0-based world index
    int currentLevel = 0;                      // 0-based level index within the world
    int levelID = 1;                           // the level being played, global and 1-based
    float baseDistance = 0.0f;                 // copy of the world's worldDistance
    float distanceInterval = 0.0f;             // copy of the world's worldInterval
    float goalDistance = 0.0f;                 // z of the current level's goal
    bool winning = false;                      // the finish of this run has been triggered
    platform::Text* levelText = nullptr;       // "LEVEL " and the level number
    float changeColorDuration = 1.0f;          // seconds of every world-colour tween
    platform::Material* skybox = nullptr;      // sky material with "_SkyTint" and "_GroundColor"
    platform::Light* sun = nullptr;            // the scene's directional light
    platform::Object* goal = nullptr;          // template of the goal, copied once per level
    platform::Object* camera = nullptr;        // the main camera, riding behind the bird
    platform::Vec3 cameraPlace;                // its place on the rig during play
    platform::Object* worldObjects = nullptr;  // parent of the course's fixed scenery
    platform::ParticleSystem* leftDust = nullptr;   // played when a level is completed
    platform::ParticleSystem* rightDust = nullptr;  // likewise
    std::vector<int> currentAvailableLetters;       // tile slots that may still become doomed
    std::vector<int> currentDoomedLetters;          // tile slots doomed so far
    int numberOfDoomedLetters = 0;                  // doomed-slot picks so far; never reset

    // Flight.
    float baseSpeed = 4.0f;                        // floor speed; cruising is baseSpeed + 0.1
    float velocity = 0.0f;                         // ramp-up target, then the measured speed
    float speedBonus = 0.0f;                       // force of the latest boost: 3 x its strength
    platform::Text* velocityText = nullptr;        // speed read-out with "MPH"
    platform::Text* distanceDifference = nullptr;  // distance left, with "M"
    platform::Slider* progressGoal = nullptr;      // progress from the start to the goal
    platform::Animator* birdAnim = nullptr;        // the bird's "Flap" and "AnimationPar"
    platform::ParticleSystem* groundParticle = nullptr;  // ground dust following the speed
    float rampValue = 0.0f;                              // speed of the ramp-up so far

    // Worlds and levels.
    // Lays the course out for a run; with a choice (the player has progress, or the screens
    // picked the level) the course takes its world and level first.
    void initLevels(std::optional<LevelChoice> choice);
    void makeWorld();
    void makeGoals();
    void chooseAlarmSlots();
    void nextLevel();
    void resetWorld();
    void resetPositionOfLevel();
    void restart();
    void updateWorld();
    void nextWorld();
    void changeSky(int selectedWorld);  // the sky of a world the menu shows, 1-based
    void DestroyAllObjects();
    void finish();

    // Flight.
    void startMoving();
    platform::Sequence moveSlowly();
    platform::Sequence accelerate();
    platform::Sequence speedBoost(int length);
    void stopMoving();
    // The metres still to fly on the distance read-out (from "GO!", before the speed loop).
    void showDistanceLeft();
    platform::Sequence fadeOutSequence();
    // The end of a run, at the goal or at game over: the fade-out, run by the screens where
    // there are any, so that leaving the level's end stops it.
    void startFinish();
    // The world camera is at or past the goal: the bird has won this run.
    bool reachedGoal() const;
    // Near the goal the camera draws back and up, so that the whole gate is in view as the
    // bird flies through it; resetCamera puts it back behind the bird.
    void frameTheGoal();
    void resetCamera();
    bool goalFramed() const { return goalFramed_; }

    // Engine hooks.
    void created() override;
    void onDestroy() override;

  private:
    platform::Object* worldCamera() const;  // the board's world camera, if there is a board
    platform::Rigidbody* body() const;      // the physics body the flight pushes
    float bodySpeed() const;                // length of the body's velocity; 0 without one
    oneWorld* currentRecord();              // allWorlds[currentWorld], or null outside it
    void moveCourseBack(float seconds);     // the camera back to z 0 and a fresh standing
    void clearScenery();                    // the scenery of the run that ended goes with it
    void paintWorld(const oneWorld& world, bool withGround);  // the world-colour tweens
    void showLevelLabel();                                    // "LEVEL " + levelID on levelText
    void speedLoopPass();                                     // one pass of the speed loop
    void listenToTheBoard();  // the board's boosts, game over, restart and way to the menu

    platform::SequenceHandle rampUp;     // the running moveSlowly, so a new start can stop it
    platform::SequenceHandle speedLoop;  // the running accelerate, likewise
    platform::Listenings heard;          // the board's events this course manager answers
    bool goalFramed_ = false;            // the camera has drawn back for this run's goal
};

}  // namespace plumtrel
