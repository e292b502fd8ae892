#include "platform/audio/StreamPacer.hpp"

#include <algorithm>  // Required for: std::clamp, std::max
#include <cmath>      // Required for: std::ceil, std::lround

namespace platform {
namespace {

// Samples a frame may run over a whole number and still give it, so that frames of a whole
// number of samples (1/60 s at 44100 Hz) give exactly that number despite rounding.
constexpr double kSampleTolerance = 1e-6;

int samplesOf(double seconds, int sampleRate) {
    return static_cast<int>(std::lround(std::max(0.0, seconds) * sampleRate));
}

}  // namespace

StreamPacer::StreamPacer(int sampleRate, double startSeconds, double limitSeconds)
    : sampleRate_(std::max(1, sampleRate)),
      startSamples_(samplesOf(startSeconds, sampleRate_)),
      limitSamples_(std::max(startSamples_, samplesOf(limitSeconds, sampleRate_))) {}

StreamPacer::FrameMix StreamPacer::mixFor(double seconds) {
    if (!(seconds > 0.0))  // also refuses NaN
        return {};
    const double from = std::max(0.0, ahead_) / sampleRate_;
    const double owed = seconds * sampleRate_ - ahead_;
    if (owed >= limitSamples_) {
        ahead_ = 0.0;
        return {limitSamples_, from};
    }
    const double whole = std::max(0.0, std::ceil(owed - kSampleTolerance));
    ahead_ = whole - owed;
    return {static_cast<int>(whole), from};
}

int StreamPacer::samplesToDrop(int queued, int staged, bool playing) const {
    const int keep = playing ? limitSamples_ : startSamples_;
    return std::clamp(queued + staged - keep, 0, std::max(0, staged));
}

}  // namespace platform
