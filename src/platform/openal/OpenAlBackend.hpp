#pragma once
#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/StreamPacer.hpp"

namespace platform {

class Log;

// Plays the sound system's mix on the default OpenAL device as one stream: every frame mixes
// exactly the frame's time of sound into a staging buffer and feeds it to a single source in
// short queued buffers, keeping 60 to 120 ms ahead of the speaker. A queue that runs dry (a
// long frame) restarts; sound the device is too slow to take is dropped, oldest first.
class OpenAlBackend : public AudioBackend {
  public:
    static constexpr int kSampleRate = 44100;      // samples per second of the stream
    static constexpr int kChunkSamples = 512;      // samples per queued buffer (11.6 ms)
    static constexpr int kBufferCount = 16;        // queued buffers, more than the limit needs
    static constexpr double kStartSeconds = 0.06;  // buffered when the stream starts
    static constexpr double kLimitSeconds = 0.12;  // most ever buffered

    // Opens the default device, or logs one line and gives null when there is none or OpenAL
    // cannot start on it.
    static std::unique_ptr<OpenAlBackend> open(Log& log);
    ~OpenAlBackend() override;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

    void pump(Audio& audio, double frameSeconds) override;

  private:
    OpenAlBackend(ALCdevice* device, ALCcontext* context);

    void reclaimPlayed();       // takes the buffers the source has played back
    int queuedSamples() const;  // given to the source and not yet played
    void queueStaged();         // hands whole chunks of the staging buffer to the source
    bool playing() const;       // whether the source is sounding

    ALCdevice* device_;                           // the default output device
    ALCcontext* context_;                         // made current for as long as we live
    ALuint source_ = 0;                           // the one streaming source
    std::array<ALuint, kBufferCount> buffers_{};  // every buffer name, for clean-up
    std::vector<ALuint> freeBuffers_;             // buffers not queued on the source
    bool floatSamples_ = false;                   // AL_EXT_FLOAT32: queue floats as mixed
    StreamPacer pacer_{kSampleRate, kStartSeconds, kLimitSeconds};  // samples per frame, trimming
    std::vector<float> staging_;      // mixed, not yet queued, oldest first
    std::vector<ALshort> converted_;  // one chunk as 16-bit samples without floats
};

}  // namespace platform
