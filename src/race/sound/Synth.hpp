#pragma once
#include <cstdint>  // Required for: std::uint32_t
#include <string_view>

// The small building blocks from which the game's sounds are made at start-up: waveforms,
// an envelope, a one-pole low-pass, repeatable noise and the pitch of a note.
namespace plumtrel::synth {

// A waveform of a phase counted in cycles (only the fraction matters), giving -1..1.
using Waveform = float (*)(double phase);

float sine(double phase);
float triangle(double phase);
// A square with sloped edges: brighter than the triangle, without a square's harshness.
float softSquare(double phase);

// The frequency in Hz of a MIDI note number (69 is A4, 440 Hz).
double noteFrequency(double midiNote);
// The MIDI note number of a name such as "C4" (60), "F#3" or "Bb5"; -1 when it is no note.
int noteNumber(std::string_view name);

// Attack, decay, sustain, release. The curves of decay and release bend like a struck
// string's and reach their target exactly, so a note ends at silence, not at a click.
struct Adsr {
    float attack = 0.01f;   // seconds from silence to full level
    float decay = 0.1f;     // seconds from full level down to the sustain level
    float sustain = 0.0f;   // level kept while the note is held, 0..1
    float release = 0.05f;  // seconds from the level at the note's end down to silence

    // The level `t` seconds into a note held for `held` seconds; 0 from held + release on.
    float level(float t, float held) const;
    // Seconds from the start of a note held for `held` seconds until it has fallen silent.
    float length(float held) const;
};

// The step of a one-pole low-pass with the given cutoff: how far its output moves towards
// the input in one sample, 0..1.
float lowPassStep(float cutoffHz, int sampleRate);
// One sample of a one-pole low-pass whose output is kept in `state`.
inline float lowPass(float& state, float input, float step) {
    state += step * (input - state);
    return state;
}

// White noise in -1..1 from a xorshift generator whose state the caller keeps; the same
// non-zero starting state gives the same noise on every run and every machine.
float noise(std::uint32_t& state);

}  // namespace plumtrel::synth
