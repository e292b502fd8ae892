#include "platform/openal/OpenAlBackend.hpp"

#include <algorithm>  // Required for: std::clamp, std::max, std::transform
#include <cmath>      // Required for: std::lround

#include "platform/audio/Audio.hpp"
#include "platform/audio/SoundDevice.hpp"
#include "platform/io/Log.hpp"

namespace platform {
namespace {

// AL_FORMAT_MONO_FLOAT32 of the AL_EXT_FLOAT32 extension; the web build's headers have no
// alext.h to take it from.
constexpr ALenum kFormatMonoFloat32 = 0x10010;

ALshort toShort(float sample) {
    return static_cast<ALshort>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

std::unique_ptr<OpenAlBackend> OpenAlBackend::open(Log& log) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        log.write("no sound device, playing silently");
        return nullptr;
    }
    const ALCint attributes[] = {ALC_FREQUENCY, kSampleRate, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
        if (context != nullptr)
            alcDestroyContext(context);
        alcCloseDevice(device);
        log.write("sound device could not start, playing silently");
        return nullptr;
    }
    alGetError();  // clears any error left from before
    std::unique_ptr<OpenAlBackend> backend(new OpenAlBackend(device, context));
    if (alGetError() != AL_NO_ERROR) {
        log.write("sound device refused a stream, playing silently");
        return nullptr;
    }
    return backend;
}

OpenAlBackend::OpenAlBackend(ALCdevice* device, ALCcontext* context)
    : device_(device), context_(context) {
    // Spelt as the web build's OpenAL lists it, which compares names case by case.
    floatSamples_ = alIsExtensionPresent("AL_EXT_float32") == AL_TRUE;
    alGenSources(1, &source_);
    alGenBuffers(kBufferCount, buffers_.data());
    // The mix is already the final sound: heard where the listener is, never attenuated.
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source_, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source_, AL_ROLLOFF_FACTOR, 0.0f);
    freeBuffers_.assign(buffers_.begin(), buffers_.end());
    staging_.reserve(pacer_.limitSamples() * 2);
    converted_.resize(kChunkSamples);
}

OpenAlBackend::~OpenAlBackend() {
    alcMakeContextCurrent(context_);  // the AL calls below address the current context
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);  // unqueues every buffer so they can be deleted
    alDeleteSources(1, &source_);
    alDeleteBuffers(kBufferCount, buffers_.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void OpenAlBackend::pump(Audio& audio, double frameSeconds) {
    const StreamPacer::FrameMix frame = pacer_.mixFor(frameSeconds);
    const std::size_t end = staging_.size();
    staging_.resize(end + frame.samples);
    audio.mix(staging_.data() + end, frame.samples, kSampleRate, frame.fromSeconds);

    reclaimPlayed();
    const bool wasPlaying = playing();
    const int drop =
        pacer_.samplesToDrop(queuedSamples(), static_cast<int>(staging_.size()), wasPlaying);
    staging_.erase(staging_.begin(), staging_.begin() + drop);
    // A stopped source has played all it was given (the frame outlasted the queue) or has not
    // started yet. It is given nothing until it holds enough not to run dry at once, so the
    // sound dropped meanwhile is the oldest of the stream, never a cut after queued sound.
    if (wasPlaying) {
        queueStaged();
    } else if (pacer_.readyToStart(queuedSamples(), static_cast<int>(staging_.size()))) {
        queueStaged();
        alSourcePlay(source_);
    }
}

void OpenAlBackend::reclaimPlayed() {
    ALint played = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        freeBuffers_.push_back(buffer);
    }
}

int OpenAlBackend::queuedSamples() const {
    ALint queued = 0;
    ALint offset = 0;  // into the buffer being played, the first queued after reclaimPlayed
    alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
    return std::max(0, queued * kChunkSamples - offset);
}

void OpenAlBackend::queueStaged() {
    std::size_t taken = 0;
    while (staging_.size() - taken >= kChunkSamples && !freeBuffers_.empty()) {
        const ALuint buffer = freeBuffers_.back();
        const float* chunk = staging_.data() + taken;
        if (floatSamples_) {
            alBufferData(buffer, kFormatMonoFloat32, chunk, kChunkSamples * sizeof(float),
                         kSampleRate);
        } else {
            std::transform(chunk, chunk + kChunkSamples, converted_.begin(), toShort);
            alBufferData(buffer, AL_FORMAT_MONO16, converted_.data(),
                         kChunkSamples * sizeof(ALshort), kSampleRate);
        }
        alSourceQueueBuffers(source_, 1, &buffer);
        freeBuffers_.pop_back();
        taken += kChunkSamples;
    }
    staging_.erase(staging_.begin(), staging_.begin() + taken);
}

bool OpenAlBackend::playing() const {
    ALint state = AL_INITIAL;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

std::unique_ptr<AudioBackend> openSoundDevice(Log& log) {
    return OpenAlBackend::open(log);
}

}  // namespace platform
