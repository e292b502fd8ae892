#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace platform {

// A particle effect (dust and boost puffs). The game plays it and sets how fast it runs; the
// renderer draws the puffs from `time`.
class ParticleSystem : public Behaviour<ParticleSystem> {
  public:
    Color color = Color::white();  // puff colour
    float duration = 1.0f;         // seconds of one burst when not looping
    bool loop = false;             // keeps emitting once played
    float simulationSpeed = 1.0f;  // how fast the effect's own time runs
    bool playOnStart = false;

    void play();
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }  // effect time since the last play

    void start() override;
    void update() override;

  private:
    bool playing_ = false;  // emitting
    float time_ = 0.0f;     // seconds of effect time since play()
};

}  // namespace platform
