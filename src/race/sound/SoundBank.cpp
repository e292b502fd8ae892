#include "race/sound/SoundBank.hpp"

#include <algorithm>  // Required for: std::max, std::min
#include <cassert>
#include <cmath>    // Required for: std::abs, std::lround, std::pow, std::sqrt, std::sin, std::cos
#include <cstddef>  // Required for: std::size_t
#include <cstdint>  // Required for: std::uint32_t
#include <initializer_list>
#include <iterator>  // Required for: std::size
#include <string>
#include <utility>  // Required for: std::move
#include <variant>

#include "race/sound/Synth.hpp"

namespace plumtrel {
namespace {

using platform::AudioClip;
using synth::Adsr;

// One note of a score.
struct Note {
    double start = 0.0;     // seconds from the start of the clip
    double held = 0.0;      // seconds the note is held before its release
    double hz = 0.0;        // pitch at the start; unpitched hits ignore it
    float velocity = 1.0f;  // loudness relative to the instrument's gain
};

// A pitched instrument.
struct Tone {
    synth::Waveform wave;   // one cycle of its sound
    Adsr envelope;          // its loudness over a note
    float gain = 1.0f;      // loudness at full envelope
    float cutoffHz = 0.0f;  // low-pass that rounds off the waveform
    float glide = 1.0f;     // ratio of the pitch at the end of the hold to the pitch at the start
};

// An instrument of filtered noise.
struct Hiss {
    Adsr envelope;              // its loudness over a note
    float gain = 1.0f;          // loudness at full envelope
    float lowCutHz = 0.0f;      // noise below this is taken away (0 keeps it all)
    float highCutHz = 0.0f;     // noise above this is taken away at the start of a note
    float highCutEndHz = 0.0f;  // the same at the end of the hold; the cut glides between
};

using Instrument = std::variant<Tone, Hiss>;

// A clip being written, with the noise of its hisses. Every clip seeds its own noise, so its
// samples do not depend on which clips were made before it.
struct Canvas {
    AudioClip clip;       // the samples written so far
    std::uint32_t noise;  // state of the noise generator
};

std::size_t samplesIn(double seconds, int sampleRate) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

double hz(std::string_view noteName) {
    const int number = synth::noteNumber(noteName);
    assert(number >= 0 && "a score holds a token that is no note");
    return synth::noteFrequency(number);
}

// Adds `count` samples made by `next(i)` from `first` on. Writing wraps past the end of the
// clip: the tail of a loop's last notes sounds again at its start, so the loop's end joins its
// start as it would in a longer piece. Effects are made long enough never to wrap.
template <class Next>
void addSamples(AudioClip& clip, std::size_t first, std::size_t count, Next next) {
    const std::size_t size = clip.samples.size();
    std::size_t at = first % size;
    for (std::size_t i = 0; i < count; ++i) {
        clip.samples[at] += next(i);
        at = at + 1 == size ? 0 : at + 1;
    }
}

void play(Canvas& canvas, const Tone& tone, const Note& note) {
    const int rate = canvas.clip.sampleRate;
    const auto held = static_cast<float>(note.held);
    const double glidePerSample = std::pow(tone.glide, 1.0 / std::max(1.0, note.held * rate));
    const float softening = synth::lowPassStep(tone.cutoffHz, rate);
    const float loudness = tone.gain * note.velocity;
    double hz = note.hz;
    double phase = 0.0;
    float soft = 0.0f;
    addSamples(canvas.clip, samplesIn(note.start, rate),
               samplesIn(tone.envelope.length(held), rate), [&](std::size_t i) {
                   const float t = static_cast<float>(i) / static_cast<float>(rate);
                   const float sample = synth::lowPass(soft, tone.wave(phase), softening);
                   phase += hz / rate;
                   if (t < held) {
                       hz *= glidePerSample;
                   }
                   return loudness * tone.envelope.level(t, held) * sample;
               });
}

void play(Canvas& canvas, const Hiss& hiss, const Note& note) {
    const int rate = canvas.clip.sampleRate;
    const auto held = static_cast<float>(note.held);
    const double glidePerSample =
        std::pow(hiss.highCutEndHz / hiss.highCutHz, 1.0 / std::max(1.0, note.held * rate));
    const float lowCut = synth::lowPassStep(hiss.lowCutHz, rate);
    const float loudness = hiss.gain * note.velocity;
    double highCutHz = hiss.highCutHz;
    float highCut = synth::lowPassStep(hiss.highCutHz, rate);
    float below = 0.0f;   // the noise under the low cut, taken away
    float softer = 0.0f;  // two low-pass stages for a gentler top
    float softest = 0.0f;
    addSamples(canvas.clip, samplesIn(note.start, rate),
               samplesIn(hiss.envelope.length(held), rate), [&](std::size_t i) {
                   const float t = static_cast<float>(i) / static_cast<float>(rate);
                   if (t < held && glidePerSample != 1.0) {
                       highCutHz *= glidePerSample;
                       highCut = synth::lowPassStep(static_cast<float>(highCutHz), rate);
                   }
                   const float white = synth::noise(canvas.noise);
                   const float band = white - synth::lowPass(below, white, lowCut);
                   const float soft =
                       synth::lowPass(softest, synth::lowPass(softer, band, highCut), highCut);
                   return loudness * hiss.envelope.level(t, held) * soft;
               });
}

void play(Canvas& canvas, const Instrument& instrument, const Note& note) {
    std::visit([&](const auto& sound) { play(canvas, sound, note); }, instrument);
}

// Reads one line of a score written on a grid of equal steps, from `start` on, into `notes`,
// and returns the time after its last step. One token a step, between spaces: a note name
// ("C5", "F#4"), notes struck together ("C4+E4+G4"), "x" for an unpitched hit, "-" to hold
// what the step before struck, "." for silence.
double readGrid(std::string_view grid, double start, double step, std::vector<Note>& notes) {
    std::size_t struck = notes.size();  // the first note of the latest token, which "-" holds
    double at = start;
    for (std::size_t begin = grid.find_first_not_of(' '); begin != std::string_view::npos;
         begin = grid.find_first_not_of(' ', begin)) {
        const std::size_t end = std::min(grid.find(' ', begin), grid.size());
        std::string_view token = grid.substr(begin, end - begin);
        begin = end;
        if (token == "-") {
            for (std::size_t i = struck; i < notes.size(); ++i) {
                notes[i].held += step;
            }
        } else {
            struck = notes.size();
            while (token != "." && !token.empty()) {
                const std::size_t plus = std::min(token.find('+'), token.size());
                const std::string_view name = token.substr(0, plus);
                notes.push_back({at, step, name == "x" ? 0.0 : hz(name)});
                token.remove_prefix(std::min(plus + 1, token.size()));
            }
        }
        at += step;
    }
    return at;
}

// Scales the clip so that its loudest sample stands at `peak`.
void scaleToPeak(AudioClip& clip, float peak) {
    float loudest = 0.0f;
    for (const float sample : clip.samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    if (loudest > 0.0f) {
        for (float& sample : clip.samples) {
            sample *= peak / loudest;
        }
    }
}

// ---- Music -----------------------------------------------------------------------------------

constexpr int beatsPerBar = 4;
constexpr float musicPeak = 0.5f;  // the loops sit under the effects

// One instrument of a piece and what it plays.
struct Line {
    Instrument instrument;  // how it sounds
    double stepBeats;       // beats of one step of its grid
    std::string_view grid;  // what it plays (see readGrid), repeated when shorter than the piece
};

// A loop of music: a whole number of bars, so that the beat goes on across the join.
struct Piece {
    std::string_view name;              // the clip's name
    double beatsPerMinute;              // tempo
    int bars;                           // length of the loop
    std::uint32_t seed;                 // noise of its percussion
    std::initializer_list<Line> lines;  // its instruments
};

AudioClip render(const Piece& piece, int sampleRate) {
    const double beat = 60.0 / piece.beatsPerMinute;
    const double loopSeconds = piece.bars * beatsPerBar * beat;
    Canvas canvas{{std::string(piece.name), sampleRate,
                   std::vector<float>(samplesIn(loopSeconds, sampleRate))},
                  piece.seed};
    for (const Line& line : piece.lines) {
        std::vector<Note> notes;
        for (double at = 0.0; at < loopSeconds - beat / 2;) {
            at = readGrid(line.grid, at, line.stepBeats * beat, notes);
        }
        for (const Note& note : notes) {
            play(canvas, line.instrument, note);
        }
    }
    scaleToPeak(canvas.clip, musicPeak);
    return std::move(canvas.clip);
}

// Waveform of the level music's lead: a triangle brightened by a little square.
float flute(double phase) {
    return 0.65f * synth::triangle(phase) + 0.35f * synth::softSquare(phase);
}

// Waveform of the chimes: a sine with its octave.
float chime(double phase) {
    return 0.75f * synth::sine(phase) + 0.25f * synth::sine(2.0 * phase);
}

// The drum kit both loops share: a kick that falls in pitch, a snare and a hi-hat of noise.
const Tone kick{synth::sine, {0.002f, 0.14f, 0.0f, 0.01f}, 0.55f, 1500.0f, 0.35f};
const Hiss snare{{0.001f, 0.12f, 0.0f, 0.02f}, 0.30f, 900.0f, 6000.0f, 3000.0f};
const Hiss hiHat{{0.001f, 0.04f, 0.0f, 0.01f}, 0.22f, 6000.0f, 14000.0f, 14000.0f};

// The level music: a bouncy tune in C major over C G Am F C Em F G.
AudioClip song(int sampleRate) {
    const Tone lead{flute, {0.01f, 0.15f, 0.6f, 0.08f}, 0.45f, 5000.0f};
    const Tone pluck{synth::softSquare, {0.005f, 0.15f, 0.0f, 0.03f}, 0.09f, 2200.0f};
    const Tone bass{synth::triangle, {0.005f, 0.12f, 0.5f, 0.05f}, 0.55f, 1200.0f};
    return render({"song",
                   128.0,
                   8,
                   0x50e6u,
                   {
                       {lead, 0.5,
                        "C5 E5 G5 E5 C6 - G5 .  "
                        "B4 D5 G5 D5 B5 - G5 .  "
                        "A4 C5 E5 C5 A5 - E5 .  "
                        "F5 - E5 - D5 - C5 .    "
                        "E5 - G5 - C6 - B5 C6   "
                        "B5 - G5 - E5 - G5 .    "
                        "A5 - C6 - A5 G5 F5 A5  "
                        "G5 - - - D5 - B4 .     "},
                       {pluck, 0.5,
                        ". E4+G4+C5 . E4+G4+C5 . E4+G4+C5 . E4+G4+C5 "
                        ". D4+G4+B4 . D4+G4+B4 . D4+G4+B4 . D4+G4+B4 "
                        ". E4+A4+C5 . E4+A4+C5 . E4+A4+C5 . E4+A4+C5 "
                        ". F4+A4+C5 . F4+A4+C5 . F4+A4+C5 . F4+A4+C5 "
                        ". E4+G4+C5 . E4+G4+C5 . E4+G4+C5 . E4+G4+C5 "
                        ". E4+G4+B4 . E4+G4+B4 . E4+G4+B4 . E4+G4+B4 "
                        ". F4+A4+C5 . F4+A4+C5 . F4+A4+C5 . F4+A4+C5 "
                        ". D4+G4+B4 . D4+G4+B4 . D4+G4+B4 . D4+G4+B4 "},
                       {bass, 0.5,
                        "C3 . C3 G3 C3 . G3 .  "
                        "G2 . G2 D3 G2 . D3 .  "
                        "A2 . A2 E3 A2 . E3 .  "
                        "F2 . F2 C3 F2 . C3 .  "
                        "C3 . C3 G3 C3 . G3 .  "
                        "E2 . E2 B2 E2 . B2 .  "
                        "F2 . F2 C3 F2 . C3 .  "
                        "G2 . G2 D3 G2 . B2 D3 "},
                       {kick, 0.25, "C3 . . . . . . . C3 . . . . . . . "},
                       {snare, 0.25, ". . . . x . . . . . . . x . . . "},
                       {hiHat, 0.25, ". . x . . . x . . . x . . . x . "},
                   }},
                  sampleRate);
}

// The finish and menu music: a broad brass march in C major over C F G C Am F G G.
AudioClip winsong(int sampleRate) {
    const Tone brass{synth::softSquare, {0.02f, 0.2f, 0.75f, 0.1f}, 0.4f, 2600.0f};
    const Tone stab{synth::softSquare, {0.01f, 0.2f, 0.0f, 0.05f}, 0.08f, 1800.0f};
    const Tone bass{synth::triangle, {0.005f, 0.1f, 0.6f, 0.05f}, 0.55f, 1200.0f};
    const Hiss crash{{0.002f, 1.4f, 0.0f, 0.05f}, 0.18f, 3500.0f, 12000.0f, 12000.0f};
    return render({"winsong",
                   132.0,
                   8,
                   0x3122u,
                   {
                       {brass, 0.5,
                        "C5 - E5 - G5 - C6 -  "
                        "A5 - - - F5 - A5 -   "
                        "G5 - - - D5 - G5 -   "
                        "E5 - - - C5 - E5 G5  "
                        "A5 - - - E5 - A5 -   "
                        "C6 - - - A5 - F5 -   "
                        "G5 - - - B5 - D6 -   "
                        "D6 - - - B5 - G5 -   "},
                       {stab, 1.0,
                        "E4+G4+C5 E4+G4+C5 E4+G4+C5 E4+G4+C5 "
                        "F4+A4+C5 F4+A4+C5 F4+A4+C5 F4+A4+C5 "
                        "D4+G4+B4 D4+G4+B4 D4+G4+B4 D4+G4+B4 "
                        "E4+G4+C5 E4+G4+C5 E4+G4+C5 E4+G4+C5 "
                        "E4+A4+C5 E4+A4+C5 E4+A4+C5 E4+A4+C5 "
                        "F4+A4+C5 F4+A4+C5 F4+A4+C5 F4+A4+C5 "
                        "D4+G4+B4 D4+G4+B4 D4+G4+B4 D4+G4+B4 "
                        "D4+G4+B4 D4+F4+B4 D4+G4+B4 D4+F4+B4 "},
                       {bass, 0.5,
                        "C2 . C3 . C2 . C3 .  "
                        "F2 . F3 . F2 . F3 .  "
                        "G2 . G3 . G2 . G3 .  "
                        "C2 . C3 . C2 . C3 .  "
                        "A2 . A3 . A2 . A3 .  "
                        "F2 . F3 . F2 . F3 .  "
                        "G2 . G3 . G2 . G3 .  "
                        "G2 . G3 . G2 . B2 D3 "},
                       {kick, 0.25, "C3 . . . C3 . . . C3 . . . C3 . . . "},
                       {snare, 0.25, ". . . . x . . . . . . . x . x . "},
                       {hiHat, 0.25, ". . x . . . x . . . x . . . x . "},
                       {crash, beatsPerBar * 8.0, "x"},
                   }},
                  sampleRate);
}

// ---- Ambience --------------------------------------------------------------------------------

// Wind: noise through a low-pass whose cutoff and loudness swell slowly. The swells repeat
// exactly over the loop; the noise itself does not, so the loop is made a little longer and
// its extra tail is faded into its start.
AudioClip ambient(int sampleRate) {
    constexpr double loopSeconds = 12.0;
    constexpr double fadeSeconds = 1.5;
    constexpr float windRms = 0.07f;  // quiet, under the music
    constexpr double halfPi = 1.5707963267948966;
    // Samples between updates of the swell, which moves far too slowly for its steps to be heard.
    constexpr std::size_t swellUpdate = 64;
    const std::size_t length = samplesIn(loopSeconds, sampleRate);
    const std::size_t fade = samplesIn(fadeSeconds, sampleRate);
    std::vector<float> wind(length + fade);
    std::uint32_t noise = 0xa1b1u;
    const float rumbleCut = synth::lowPassStep(90.0f, sampleRate);
    float rumble = 0.0f;
    float softer = 0.0f;
    float softest = 0.0f;
    float swell = 0.0f;
    float cut = 0.0f;
    for (std::size_t i = 0; i < wind.size(); ++i) {
        if (i % swellUpdate == 0) {
            const double cycle = static_cast<double>(i % length) / static_cast<double>(length);
            // One long swell over the loop and three gusts; together between 0.1 and 1.
            swell = 0.55f + 0.3f * synth::sine(cycle) + 0.15f * synth::sine(3.0 * cycle + 0.2);
            cut = synth::lowPassStep(250.0f + 650.0f * swell, sampleRate);
        }
        const float white = synth::noise(noise);
        const float band = white - synth::lowPass(rumble, white, rumbleCut);
        wind[i] = swell * synth::lowPass(softest, synth::lowPass(softer, band, cut), cut);
    }
    for (std::size_t i = 0; i < fade; ++i) {
        // Equal power: the two stretches of noise are unrelated, so their powers add.
        const double progress = halfPi * static_cast<double>(i) / static_cast<double>(fade);
        wind[i] = static_cast<float>(wind[i] * std::sin(progress) +
                                     wind[length + i] * std::cos(progress));
    }
    wind.resize(length);

    double power = 0.0;
    for (const float sample : wind) {
        power += static_cast<double>(sample) * sample;
    }
    const auto rms = static_cast<float>(std::sqrt(power / static_cast<double>(length)));
    for (float& sample : wind) {
        sample *= windRms / rms;
    }
    return {"ambient", sampleRate, std::move(wind)};
}

// ---- Effects ---------------------------------------------------------------------------------

constexpr float effectPeak = 0.7f;  // about -3 dBFS

// One note of an effect and the instrument that plays it.
struct Strike {
    Instrument instrument;  // how it sounds
    Note note;              // when, how long and how high
};

// An effect of a few notes, just long enough for the last of them to fall silent.
AudioClip effect(std::string_view name, int sampleRate, std::uint32_t seed,
                 std::initializer_list<Strike> strikes) {
    double seconds = 0.0;
    for (const Strike& strike : strikes) {
        std::visit(
            [&](const auto& sound) {
                const auto held = static_cast<float>(strike.note.held);
                seconds = std::max(seconds, strike.note.start + sound.envelope.length(held));
            },
            strike.instrument);
    }
    // One sample more than the notes need keeps every write inside the clip.
    Canvas canvas{
        {std::string(name), sampleRate, std::vector<float>(samplesIn(seconds, sampleRate) + 1)},
        seed};
    for (const Strike& strike : strikes) {
        play(canvas, strike.instrument, strike.note);
    }
    scaleToPeak(canvas.clip, effectPeak);
    return std::move(canvas.clip);
}

const Tone bell{chime, {0.003f, 0.18f, 0.0f, 0.03f}, 0.5f, 9000.0f};

// A word is accepted: three rising chimes.
AudioClip correct(int sampleRate) {
    return effect("correct", sampleRate, 0xc0cu,
                  {
                      {bell, {0.00, 0.2, hz("G5")}},
                      {bell, {0.07, 0.2, hz("C6")}},
                      {bell, {0.14, 0.2, hz("E6")}},
                  });
}

// A word is rejected: a low, soft buzz that sags, over a dull knock.
AudioClip incorrect(int sampleRate) {
    const Tone buzz{synth::softSquare, {0.005f, 0.22f, 0.0f, 0.06f}, 0.5f, 700.0f, 0.6f};
    const Tone knock{synth::triangle, {0.002f, 0.15f, 0.0f, 0.02f}, 0.5f, 2000.0f, 0.7f};
    return effect("incorrect", sampleRate, 0xbadu,
                  {
                      {buzz, {0.0, 0.25, hz("A3")}},
                      {knock, {0.0, 0.15, hz("A2")}},
                  });
}

// A button or a tile is pressed: a short falling blip with a grain of noise.
AudioClip click(int sampleRate) {
    const Tone blip{synth::sine, {0.001f, 0.03f, 0.0f, 0.005f}, 0.6f, 12000.0f, 0.6f};
    const Hiss grain{{0.0005f, 0.012f, 0.0f, 0.003f}, 0.3f, 3000.0f, 9000.0f, 9000.0f};
    return effect("click", sampleRate, 0xc1cu,
                  {
                      {blip, {0.0, 0.031, hz("B6")}},
                      {grain, {0.0, 0.0125}},
                  });
}

// A wing beat: a whoosh of noise that darkens as it passes.
AudioClip flap(int sampleRate) {
    const Hiss whoosh{{0.06f, 0.12f, 0.0f, 0.02f}, 0.8f, 200.0f, 2200.0f, 500.0f};
    return effect("flap", sampleRate, 0xf1a9u, {{whoosh, {0.0, 0.18}}});
}

// A fresh hand is dealt: a riff of short paper flicks that rise, as cards fanned out.
AudioClip shuffle(int sampleRate) {
    const Hiss flick{{0.001f, 0.025f, 0.0f, 0.008f}, 0.6f, 1500.0f, 7000.0f, 4000.0f};
    const Tone tap{synth::triangle, {0.001f, 0.02f, 0.0f, 0.006f}, 0.25f, 3000.0f, 0.8f};
    return effect("shuffle", sampleRate, 0x5f1eu,
                  {
                      {flick, {0.00, 0.03}},
                      {flick, {0.05, 0.03}},
                      {tap, {0.05, 0.02, hz("E5")}},
                      {flick, {0.10, 0.03}},
                      {flick, {0.15, 0.03}},
                      {tap, {0.15, 0.02, hz("A5")}},
                      {flick, {0.20, 0.03}},
                  });
}

// The bird reaches the goal: a rising call of brass that lands on a held chord and a cymbal.
AudioClip win(int sampleRate) {
    const Tone horn{synth::softSquare, {0.01f, 0.12f, 0.7f, 0.25f}, 0.45f, 2600.0f};
    const Hiss cymbal{{0.002f, 0.8f, 0.0f, 0.05f}, 0.25f, 4000.0f, 12000.0f, 12000.0f};
    return effect("win", sampleRate, 0x3140u,
                  {
                      {horn, {0.00, 0.10, hz("G4")}},
                      {horn, {0.12, 0.10, hz("C5")}},
                      {horn, {0.24, 0.10, hz("E5")}},
                      {horn, {0.36, 0.60, hz("C6")}},
                      {horn, {0.36, 0.60, hz("G5"), 0.5f}},
                      {horn, {0.36, 0.60, hz("E5"), 0.5f}},
                      {bell, {0.36, 0.2, hz("C7"), 0.6f}},
                      {cymbal, {0.36, 0.8}},
                  });
}

// A star of the end card: a sparkle of three chimes, root, fifth and octave, over a shimmer.
// Each star starts higher than the one before.
AudioClip star(std::string_view name, int sampleRate, std::string_view root) {
    const Tone sparkle{chime, {0.002f, 0.35f, 0.0f, 0.03f}, 0.5f, 10000.0f};
    const Hiss shimmer{{0.01f, 0.35f, 0.0f, 0.05f}, 0.12f, 5000.0f, 14000.0f, 14000.0f};
    const int rootNumber = synth::noteNumber(root);
    return effect(name, sampleRate, 0x57a2u,
                  {
                      {sparkle, {0.00, 0.35, synth::noteFrequency(rootNumber)}},
                      {sparkle, {0.06, 0.35, synth::noteFrequency(rootNumber + 7), 0.8f}},
                      {sparkle, {0.12, 0.35, synth::noteFrequency(rootNumber + 12), 0.7f}},
                      {shimmer, {0.0, 0.35}},
                  });
}

AudioClip star1(int sampleRate) {
    return star("star1", sampleRate, "C6");
}
AudioClip star2(int sampleRate) {
    return star("star2", sampleRate, "E6");
}
AudioClip star3(int sampleRate) {
    return star("star3", sampleRate, "G6");
}

// The countdown: a round beep for "READY", the same an octave up and held longer for "GO!".
AudioClip countdownBeep(std::string_view name, int sampleRate, std::string_view note, double held) {
    const Tone beep{synth::sine, {0.004f, 0.05f, 0.8f, 0.06f}, 0.55f, 6000.0f};
    const Tone edge{synth::triangle, {0.002f, 0.04f, 0.0f, 0.02f}, 0.2f, 4000.0f};
    return effect(name, sampleRate, 0xbee9u,
                  {
                      {beep, {0.0, held, hz(note)}},
                      {edge, {0.0, 0.04, hz(note) * 2.0}},
                  });
}

AudioClip beep(int sampleRate) {
    return countdownBeep("beep", sampleRate, "A5", 0.12);
}
AudioClip go(int sampleRate) {
    return countdownBeep("go", sampleRate, "A6", 0.3);
}

// The clock under ten seconds: a dry tock of wood, a knock and a short grain of noise.
AudioClip tick(int sampleRate) {
    const Tone knock{synth::triangle, {0.001f, 0.035f, 0.0f, 0.01f}, 0.6f, 5000.0f, 0.85f};
    const Hiss grain{{0.0005f, 0.01f, 0.0f, 0.003f}, 0.25f, 2000.0f, 8000.0f, 8000.0f};
    return effect("tick", sampleRate, 0x71c4u,
                  {
                      {knock, {0.0, 0.04, hz("E6")}},
                      {grain, {0.0, 0.01}},
                  });
}

// A level is complete: a brass tune in triplets, da-da-da daa, over a held major chord, a
// cymbal and a sparkle on top.
AudioClip fanfare(int sampleRate) {
    const Tone horn{synth::softSquare, {0.01f, 0.1f, 0.75f, 0.3f}, 0.4f, 3000.0f};
    const Tone pad{synth::triangle, {0.08f, 0.3f, 0.6f, 0.5f}, 0.3f, 2000.0f};
    const Hiss cymbal{{0.002f, 1.2f, 0.0f, 0.1f}, 0.22f, 4000.0f, 12000.0f, 12000.0f};
    return effect("fanfare", sampleRate, 0xfa4eu,
                  {
                      {horn, {0.00, 0.08, hz("C5")}},
                      {horn, {0.11, 0.08, hz("C5")}},
                      {horn, {0.22, 0.08, hz("C5")}},
                      {horn, {0.33, 0.25, hz("G5")}},
                      {horn, {0.62, 0.08, hz("E5")}},
                      {horn, {0.73, 0.08, hz("G5")}},
                      {horn, {0.84, 0.70, hz("C6")}},
                      {pad, {0.84, 0.70, hz("E4")}},
                      {pad, {0.84, 0.70, hz("G4")}},
                      {pad, {0.84, 0.70, hz("C4")}},
                      {bell, {0.84, 0.25, hz("C7"), 0.5f}},
                      {bell, {0.95, 0.25, hz("G7"), 0.4f}},
                      {cymbal, {0.84, 1.2}},
                  });
}

// ---- The bank --------------------------------------------------------------------------------

struct Recipe {
    std::string_view name;              // the name the game plays it by
    AudioClip (*make)(int sampleRate);  // makes it
};

// In the order the game first needs them: the loops heard from the start of a level, the
// effects of play, then the finish's sounds and its music, which plays silent until then.
constexpr Recipe recipes[] = {
    {"song", song},   {"ambient", ambient}, {"click", click},     {"flap", flap},
    {"beep", beep},   {"go", go},           {"correct", correct}, {"incorrect", incorrect},
    {"tick", tick},   {"win", win},         {"fanfare", fanfare}, {"star1", star1},
    {"star2", star2}, {"star3", star3},     {"shuffle", shuffle}, {"winsong", winsong},
};

}  // namespace

std::vector<AudioClip> makeSoundBank(int sampleRate) {
    std::vector<AudioClip> bank;
    if (sampleRate <= 0) {
        return bank;
    }
    bank.reserve(std::size(recipes));
    for (const Recipe& recipe : recipes) {
        bank.push_back(recipe.make(sampleRate));
    }
    return bank;
}

std::vector<std::string_view> soundNames() {
    std::vector<std::string_view> names;
    for (const Recipe& recipe : recipes)
        names.push_back(recipe.name);
    return names;
}

AudioClip makeSound(std::string_view name, int sampleRate) {
    for (const Recipe& recipe : recipes) {
        if (recipe.name == name && sampleRate > 0) {
            return recipe.make(sampleRate);
        }
    }
    return {};
}

}  // namespace plumtrel
