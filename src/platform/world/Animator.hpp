#pragma once
#include <cstdint>
#include <functional>  // Required for: std::less<> (lookups by string_view)
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.hpp"

namespace platform {

// A small animation state machine. The scene registers named clips with their length and
// events; one clip plays at a time, advanced by game time times the clip's speed. Crossing an
// event's time sends its message to the components of this object. Named triggers and integer
// parameters are recorded for the renderer, which draws poses from them (the bird's "Flap"
// and "AnimationPar").
class Animator : public Behaviour<Animator> {
  public:
    // Scene set-up. A clip of an existing name is replaced (with its events).
    void addClip(std::string name, float lengthSeconds, bool loop);
    // Returns false when there is no clip of that name. Times are clamped to the clip.
    bool addEvent(std::string_view clip, float timeSeconds, std::string message);

    // Starts `clip` from its beginning (an unknown name is logged and changes nothing).
    void play(std::string_view clip);
    void stop();
    // Whether a clip plays; with a name, whether that clip is the one playing.
    bool isPlaying(std::string_view clip = {}) const;
    // Playback speed of a clip; 1 is authored speed, negative speeds are taken as 0.
    void setSpeed(std::string_view clip, float speed);
    // The clip playing or last played, and how far it got, for the renderer.
    const std::string& currentClip() const;
    double clipTime() const { return clipTime_; }

    // Triggers: how often each has fired and when it last did (game time).
    void setTrigger(std::string_view name);
    int triggerCount(std::string_view name) const;
    // Game seconds since `name` last fired; a very large number if it never did.
    double secondsSinceTrigger(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;  // 0 until set

    Animator() = default;
    // A copy has the clips, events and speeds of the original but starts stopped, with no
    // triggers or parameters.
    Animator(const Animator& other) : Behaviour(other), clips_(other.clips_) {}

    void update() override;

  private:
    struct Event {
        double time;          // seconds into the clip
        std::string message;  // sent to this object's components
    };
    struct Clip {
        std::string name;           // what play() and setSpeed() are given
        double length;              // seconds at speed 1
        bool loop;                  // wraps at its end instead of stopping
        float speed = 1.0f;         // playback speed
        std::vector<Event> events;  // in time order
    };
    struct TriggerRecord {
        int count = 0;         // times fired
        double firedAt = 0.0;  // game time of the last firing
    };

    Clip* findClip(std::string_view name);
    const Clip* findClip(std::string_view name) const;
    // Sends the messages of the events of the playing clip between two clip times (the lower
    // end included only for a fresh start). Returns false if a handler stopped or restarted
    // playback, or switched this animator off, which ends the current advance.
    bool fireEvents(double from, double to, bool includeFrom);

    std::vector<Clip> clips_;                                     // registered by the scene
    int current_ = -1;                                            // index of the clip played last
    bool playing_ = false;                                        // the current clip advances
    bool fresh_ = false;                                          // nothing of it has been played
    double clipTime_ = 0.0;                                       // seconds into the current clip
    std::uint64_t playCount_ = 0;                                 // bumped by play() and stop()
    std::map<std::string, TriggerRecord, std::less<>> triggers_;  // by trigger name
    std::map<std::string, int, std::less<>> integers_;            // by parameter name
};

}  // namespace platform
