#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/AudioClip.hpp"

namespace platform {

class AudioSource;
class ClipWorker;
class Log;

// The sound system: the named clips, the voices of the sound sources and the backend that
// makes them heard (silent in tests and in the headless game).
class Audio {
  public:
    explicit Audio(Log& log);
    ~Audio();

    // Clips by name. Adding a clip of a name already known replaces its samples in place, so
    // sources and voices holding it stay valid.
    const AudioClip& addClip(AudioClip clip);
    const AudioClip* clip(std::string_view name) const;  // null if unknown

    // A clip whose samples `make` gives: known by its name at once, so that sources can hold
    // it, and without samples until it is made. Made at once, unless clips are made in the
    // background or over the frames; then the finished ones take their place at the start of
    // a frame's update.
    const AudioClip& addClipLater(std::string name, std::function<AudioClip()> make);
    // From now on addClipLater makes clips on a worker thread, so that synthesising them
    // does not hold the first frame (the desktop game); in a build without threads (the page)
    // they are made over the frames instead, without trying one, as where a thread cannot be
    // started. Tests never call it: their clips are made at once.
    void makeClipsInBackground();
    // From now on addClipLater queues the clips, and each frame's update from the second on
    // makes the oldest one on the calling thread, in the order they were added.
    void makeClipsOverFrames();
    // From now on addClipLater keeps the recipes, and a clip is made only when it is first
    // needed (finish): where nothing is heard, as in the headless game, a loop then stays
    // without samples and the start makes no sound it never plays.
    void makeClipsWhenNeeded();
    // Whether the samples of `clip` are still to come.
    bool pending(const AudioClip& clip) const;
    // Gives a pending clip its samples now, for its first use: an effect plays in full from
    // its first press. Waits for the worker if it is making that clip.
    void finish(const AudioClip& clip);

    // The device; the silent backend until a platform installs its own.
    void setBackend(std::unique_ptr<AudioBackend> backend);

    // Sources register themselves when created and leave when destroyed.
    void add(AudioSource& source);
    void remove(AudioSource& source);
    const std::vector<AudioSource*>& sources() const { return sources_; }

    // How often each clip has started at a volume above 0 since the game began, by name:
    // what a player would have heard, for the scripted mode and the tests of the start paths.
    void countPlay(const AudioClip& clip, float volume);
    const std::map<std::string, int, std::less<>>& plays() const { return plays_; }

    // Puts the clips the worker has finished in place, lets the backend pump the frame of engine
    // time from the voices' current positions, then advances every voice by it (sound goes on while
    // game time stands). Mixing before the advance hears every sample once, a sound started this
    // frame from its first sample.
    void update(double unscaledDeltaSeconds);

    // Writes `frames` mono samples at `sampleRate` from the voices' current positions: the sum
    // of every voice of every active source (volume times sample, resampled linearly for the
    // pitch and the clip's rate), clipped to -1..1. Reading does not move the voices.
    // `fromSeconds` of engine time later than the positions is where the first sample lies:
    // a stream whose samples fall between frame starts keeps them evenly spaced with it.
    void mix(float* out, int frames, int sampleRate, double fromSeconds = 0.0) const;

  private:
    Log& log_;                                             // backend failures
    std::map<std::string, AudioClip, std::less<>> clips_;  // by name; nodes never move
    std::set<std::string, std::less<>> pending_;           // clips whose samples are to come
    std::unique_ptr<ClipWorker> worker_;                   // makes them; null: made here
    struct LaterClip {
        std::string name;                 // the clip it makes
        std::function<AudioClip()> make;  // how
    };
    // How the clips without a worker are made.
    enum class Making { AtOnce, OverFrames, WhenNeeded };
    std::deque<LaterClip> waiting_;                  // recipes to make here, oldest first
    Making making_ = Making::AtOnce;                 // AtOnce: addClipLater makes them itself
    int updates_ = 0;                                // updates while clips were made over frames
    std::vector<AudioSource*> sources_;              // registered sources
    std::map<std::string, int, std::less<>> plays_;  // audible starts by clip name
    std::unique_ptr<AudioBackend> backend_;          // makes the mix heard
};

}  // namespace platform
