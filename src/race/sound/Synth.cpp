#include "race/sound/Synth.hpp"

#include <algorithm>  // Required for: std::clamp, std::min
#include <cmath>      // Required for: std::sin, std::exp, std::pow

namespace plumtrel::synth {
namespace {

constexpr double twoPi = 6.283185307179586;

// The fraction of a phase, in [0, 1). Truncating through an integer is much quicker than
// std::floor, which is a library call on the baseline x86-64 the game is built for.
double fraction(double phase) {
    const double cut = phase - static_cast<double>(static_cast<long long>(phase));
    return cut < 0.0 ? cut + 1.0 : cut;
}

// 1 at the start of a curve, 0 at its end, falling fast first.
float bend(float progress) {
    const float left = 1.0f - progress;
    return left * left;
}

}  // namespace

float sine(double phase) {
    return std::sin(static_cast<float>(twoPi * fraction(phase)));
}

float triangle(double phase) {
    const double f = fraction(phase);
    return static_cast<float>(f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f);
}

float softSquare(double phase) {
    // A triangle three times as steep, cut at full level: the edges take a sixth of a cycle.
    return std::clamp(3.0f * triangle(phase + 0.25), -1.0f, 1.0f);
}

double noteFrequency(double midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

int noteNumber(std::string_view name) {
    constexpr int semitonesFromC[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name.front() < 'A' || name.front() > 'G') {
        return -1;
    }
    int semitone = semitonesFromC[name.front() - 'A'];
    name.remove_prefix(1);
    if (name.front() == '#' || name.front() == 'b') {
        semitone += name.front() == '#' ? 1 : -1;
        name.remove_prefix(1);
    }
    if (name.size() != 1 || name.front() < '0' || name.front() > '9') {
        return -1;
    }
    const int octave = name.front() - '0';
    return 12 * (octave + 1) + semitone;
}

float Adsr::level(float t, float held) const {
    const auto holding = [this](float at) {
        if (at < attack) {
            return at / attack;
        }
        if (at < attack + decay) {
            return sustain + (1.0f - sustain) * bend((at - attack) / decay);
        }
        return sustain;
    };
    if (t < 0.0f) {
        return 0.0f;
    }
    if (t < held) {
        return holding(t);
    }
    if (t >= held + release) {
        return 0.0f;
    }
    return holding(held) * bend((t - held) / release);
}

float Adsr::length(float held) const {
    // Without sustain the note is silent once it has decayed, however long it is held.
    const float sounding = sustain > 0.0f ? held : std::min(held, attack + decay);
    return sounding + release;
}

float lowPassStep(float cutoffHz, int sampleRate) {
    return 1.0f - std::exp(static_cast<float>(-twoPi) * cutoffHz / static_cast<float>(sampleRate));
}

float noise(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The top 24 bits as a float in [0, 2), moved to [-1, 1).
    return static_cast<float>(state >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

}  // namespace plumtrel::synth
