/*
 * Stores clips by name, supplies the samples of those made late, and mixes the sources' voices
 * into one mono buffer. A late clip enters clips_ without samples and its name enters pending_,
 * while its recipe goes to the worker or to waiting_. Later update or finish puts the samples in
 * through addClip and clears the name, so the name is the key that ties these containers together.
 * Each update places finished clips first, then pumps the backend, then advances the voices.
 */
#include "platform/audio/Audio.hpp"

#include <algorithm>  // Required for: std::clamp, std::erase, std::fill, std::find, std::find_if, std::max
#include <cmath>     // Required for: std::floor, std::fmod
#include <optional>  // Required for: std::optional

#include <system_error>  // Required for: std::system_error (no threads)
#include <utility>       // Required for: std::move

#include "platform/audio/AudioSource.hpp"
#include "platform/audio/ClipWorker.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/core/Threads.hpp"
#include "platform/io/Log.hpp"

namespace platform {
namespace {

// The clip's sample at a fractional index, linearly between its neighbours; a looping voice
// reads across its end into its beginning, any other voice into silence.
float sampleAt(const AudioClip& clip, double index, bool wraps) {
    // The clip must not be empty: with a count of 0 the wrapped index would be NaN and pass the
    // range check.
    const auto count = static_cast<double>(clip.samples.size());
    if (wraps)
        index = std::fmod(index, count);
    if (index < 0.0 || index >= count)
        return 0.0f;
    const auto first = static_cast<std::size_t>(std::floor(index));
    const float fraction = static_cast<float>(index - static_cast<double>(first));
    const float current = clip.samples[first];
    // With samples 0.2 and 0.6, index 1.25 gives 0.5 when wrapping and 0.45 when fading into
    // silence.
    float next = wraps ? clip.samples[0] : 0.0f;
    if (first + 1 < clip.samples.size())
        next = clip.samples[first + 1];
    return current + (next - current) * fraction;
}

// Adds one voice of a source into `out`, whose first sample lies `from` output samples past
// the voice's position.
void mixVoice(const AudioVoice& voice, const AudioSource& source, float* out, int frames,
              int sampleRate, double from) {
    const AudioClip& clip = *voice.clip;
    if (clip.samples.empty() || clip.sampleRate <= 0)
        return;
    // A one-shot voice ends with its clip even on a looping source.
    const bool wraps = !voice.oneShot && source.loop;
    const double start = voice.position * clip.sampleRate;
    // Clip samples per output sample: pitch 2 with a 22050 Hz clip at 44100 Hz gives 1. A negative
    // pitch counts as 0 and holds one sample.
    const double step = std::max(0.0f, source.pitch) * clip.sampleRate / sampleRate;
    // Only the source's volume is limited here; volumeScale may lift the gain above 1, and mix
    // clips the sum.
    const float gain = std::clamp(source.volume, 0.0f, 1.0f) * voice.volumeScale;
    for (int i = 0; i < frames; ++i) {
        out[i] += gain * sampleAt(clip, start + (from + i) * step, wraps);
    }
}

}  // namespace

Audio::Audio(Log& log) : log_(log), backend_(std::make_unique<SilentAudioBackend>()) {}

Audio::~Audio() = default;

const AudioClip& Audio::addClipLater(std::string name, std::function<AudioClip()> make) {
    if (worker_ == nullptr && making_ == Making::AtOnce) {
        AudioClip clip = make();
        clip.name = std::move(name);
        return addClip(std::move(clip));
    }
    AudioClip placeholder;
    placeholder.name = name;
    // If the name is already known, this empties that clip until the new samples arrive.
    const AudioClip& clip = addClip(std::move(placeholder));
    pending_.insert(name);
    if (worker_ != nullptr)
        worker_->add(std::move(name), std::move(make));
    else
        waiting_.push_back({std::move(name), std::move(make)});
    return clip;
}

void Audio::makeClipsInBackground() {
    // A worker, once started, takes precedence over making_ in addClipLater.
    if (worker_ != nullptr)
        return;
    if (!kBuildHasThreads) {
        makeClipsOverFrames();
        return;
    }
    try {
        worker_ = std::make_unique<ClipWorker>();
    } catch (const std::system_error& error) {
        log_.write(std::string("sound: clips made over the first frames, no worker thread: ") +
                   error.what());
        makeClipsOverFrames();
    }
}

void Audio::makeClipsOverFrames() {
    making_ = Making::OverFrames;
}

void Audio::makeClipsWhenNeeded() {
    making_ = Making::WhenNeeded;
}

bool Audio::pending(const AudioClip& clip) const {
    return !pending_.empty() && pending_.contains(clip.name);
}

void Audio::finish(const AudioClip& clip) {
    if (!pending(clip))
        return;
    const std::string name = clip.name;  // the clip's own name is replaced with it
    std::optional<AudioClip> made;
    if (worker_ != nullptr) {
        made = worker_->finishNow(name);
    } else {
        auto queued = std::find_if(waiting_.begin(), waiting_.end(),
                                   [&](const LaterClip& later) { return later.name == name; });
        if (queued != waiting_.end()) {
            made = queued->make();
            waiting_.erase(queued);
        }
    }
    // When nothing was made the clip keeps its present samples, yet its name still leaves
    // pending_, so later calls return at once.
    if (made) {
        made->name = name;
        addClip(std::move(*made));
    }
    pending_.erase(name);
}

const AudioClip& Audio::addClip(AudioClip clip) {
    auto it = clips_.find(clip.name);
    if (it == clips_.end()) {
        std::string name = clip.name;
        return clips_.emplace(std::move(name), std::move(clip)).first->second;
    }
    it->second = std::move(clip);
    return it->second;
}

const AudioClip* Audio::clip(std::string_view name) const {
    auto it = clips_.find(name);
    return it != clips_.end() ? &it->second : nullptr;
}

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    // backend_ is never null, so update can pump it unchecked.
    backend_ = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
}

void Audio::add(AudioSource& source) {
    // A source listed twice would be mixed at double strength and advanced twice a frame.
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) {
        sources_.push_back(&source);
    }
}

void Audio::remove(AudioSource& source) {
    std::erase(sources_, &source);
}

void Audio::countPlay(const AudioClip& clip, float volume) {
    if (volume > 0.0f)
        ++plays_[clip.name];
}

void Audio::update(double unscaledDeltaSeconds) {
    if (worker_ != nullptr && !pending_.empty()) {
        for (AudioClip& made : worker_->takeFinished()) {
            pending_.erase(made.name);
            addClip(std::move(made));
        }
    }
    // The first frame is drawn without waiting for any of them.
    if (making_ == Making::OverFrames && !waiting_.empty() && updates_++ > 0) {
        // updates_ grows only when this mode finds a queue, so three clips queued before the first
        // update are made in updates 2, 3 and 4.
        LaterClip later = std::move(waiting_.front());
        waiting_.pop_front();
        AudioClip made = later.make();
        made.name = later.name;
        pending_.erase(later.name);
        addClip(std::move(made));
    }
    backend_->pump(*this, unscaledDeltaSeconds);
    for (AudioSource* source : sources_) {
        // Inactive sources are neither mixed nor advanced here, so their voices hold their place.
        if (source->isActiveAndEnabled())
            source->advance(unscaledDeltaSeconds);
    }
}

void Audio::mix(float* out, int frames, int sampleRate, double fromSeconds) const {
    if (out == nullptr || frames <= 0)
        return;
    // Voices add into the buffer, so it must start at zero; a bad sample rate then leaves silence.
    std::fill(out, out + frames, 0.0f);
    if (sampleRate <= 0)
        return;
    for (const AudioSource* source : sources_) {
        if (!source->isActiveAndEnabled())
            continue;
        for (const AudioVoice& voice : source->voices()) {
            mixVoice(voice, *source, out, frames, sampleRate, fromSeconds * sampleRate);
        }
    }
    // Clipping waits for the full sum: 0.8, 0.7 and -0.6 give 0.9, where clipping after each voice
    // would give 0.4.
    for (int i = 0; i < frames; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace platform
