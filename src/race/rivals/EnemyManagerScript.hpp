#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Sequence.hpp"

namespace platform {
class Image;
class Object;
class Text;
}  // namespace platform

namespace plumtrel {

// The race itself: decides the stars of the run while the bird flies (none before the goal;
// at the goal one to three, by the time band of the clock left), keeps the in-game star
// picture in step, flies the rival birds at paces fitted to the level and ranks the player
// among them, showing the place and pulsing the race bubble when it changes.
class EnemyManagerScript : public platform::Behaviour<EnemyManagerScript> {
  public:
    static EnemyManagerScript* instance;  // the scene's one race keeper

    int currentPosition = 0;  // the player's race position as last supplied
    int tempPosition = 0;     // the position last announced
    std::vector<std::function<void(int)>> OnVariableChange;  // told the new position
    platform::Image* raceBubble = nullptr;                   // pulses when the position changes
    bool movingbird = false;                 // while set the star verdict is not updated
    int stars = 0;                           // the verdict so far, 0 or 3; each one is told up
    platform::Image* starsToShow = nullptr;  // the in-game star picture
    std::vector<std::string> starsShowing;   // sprites: [3 - n] shows n stars
    platform::Text* positionText = nullptr;  // the player's place: "1st", "2nd", ...
    // Configured: per rival, its mean speed from its start to the goal, in course units a
    // second. Like a player's bird it starts slow and speeds up evenly.
    std::vector<float> rivalSpeeds;

    // Every pass of the flight: the star verdict, and once the race is on the player's place.
    void checkPlace();
    void resetStars();
    void resetBirdPos();  // a new run: the rivals wait on their start places, unranked

    // The rival birds: added once with the course, then flown with every run of the flight.
    void addRival(platform::Object& rival);
    // Flies each rival on from where it is, at its place in its race to `goalDistance`.
    void startRivals(float goalDistance);
    void stopRivals();
    std::size_t rivalCount() const { return rivals_.size(); }
    void VariableChangeHandler(int newVal);
    platform::Sequence bubbleAnimation();

    // Engine hooks.
    void created() override;
    void update() override;
    void onDestroy() override;

  private:
    struct Rival {
        platform::Object* bird;  // carries an EnemyScript and a body
        platform::Vec3 start;    // its place on the start line
    };

    void showStars(std::size_t picture);  // starsToShow shows starsShowing[picture]
    void setStars(int verdict);           // the verdict, kept and told up
    void rankPlayer(float playerZ);       // currentPosition: 1 + the rivals ahead
    void setPlace(int place);             // currentPosition and its label

    std::vector<Rival> rivals_;
    bool racing_ = false;  // the rivals have left the start line in this run: the player is ranked
};

}  // namespace plumtrel
