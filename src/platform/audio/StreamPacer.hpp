#pragma once

namespace platform {

// Paces a stream of mixed sound to the game's frames: how many samples each frame mixes, so
// the stream runs exactly as fast as engine time, and how much mixed sound to drop, so the
// delay between the game and the speaker stays bounded. It knows no device, so every
// streaming backend (desktop, web) paces alike.
//
// A backend mixes mixFor(frame) into its staging buffer each frame and drops the oldest
// samplesToDrop(...) of it. A playing stream is handed the rest; a stopped one is handed
// nothing until readyToStart(...), and then starts.
class StreamPacer {
  public:
    // What a frame mixes.
    struct FrameMix {
        int samples = 0;           // to mix from the voices' positions
        double fromSeconds = 0.0;  // past the positions, where the first sample lies: under a
                                   // sample, as whole samples rarely fit a frame exactly
    };

    // A stopped stream starts with `startSeconds` of sound buffered; at most `limitSeconds`
    // is ever buffered (the device's queue and the staging buffer together).
    StreamPacer(int sampleRate, double startSeconds, double limitSeconds);

    int limitSamples() const { return limitSamples_; }

    // The samples a frame of `seconds` covers, continuing the stream's last frame. The part of
    // a sample mixed beyond a frame is taken off the next one, so frames add up to exactly
    // their total time. A frame longer than the limit (a stall) gives the limit only: more
    // could never be buffered, and the stream breaks off anyway.
    FrameMix mixFor(double seconds);

    // How many of the `staged` samples (mixed, not yet given to the device), oldest first, to
    // drop while the device still holds `queued` samples to play. A playing stream keeps at
    // most the limit, so the delay cannot grow when the device plays slower than the game's
    // clock; a stopped stream starts from the start level, so a stall does not leave the
    // delay at its limit, and nothing dropped then has been heard.
    int samplesToDrop(int queued, int staged, bool playing) const;

    // Whether a stopped stream holds enough sound to start without running dry at once.
    bool readyToStart(int queued, int staged) const { return queued + staged >= startSamples_; }

  private:
    int sampleRate_;      // samples per second of the stream
    int startSamples_;    // buffered when a stopped stream starts
    int limitSamples_;    // most ever buffered
    double ahead_ = 0.0;  // part of a sample mixed beyond the frames so far, 0..1
};

}  // namespace platform
