#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Sequence.hpp"

namespace platform {
class Image;
class Object;
class Text;
}  // namespace platform

namespace plumtrel {

// What a run that ran out of time had done when it ended.
struct FailedRun {
    int score = 0;           // the level's score
    int words = 0;           // words accepted
    int flown = 0;           // whole metres flown from the start
    int shortOfTheGoal = 0;  // whole metres still to fly
};

// The show around a level's end: confetti bursting over the result panel of a won level, the
// level's score counting up on the end card with NEW BEST when it beat the level's best, and
// the figures of a failed run over its RETRY. Its timed sequences and tweens are its own, so
// that clear() leaves nothing of them on screen.
class FinishCelebration : public platform::Behaviour<FinishCelebration> {
  public:
    static constexpr float kCountSeconds = 0.8f;  // the score's count-up
    static constexpr float kBurstSeconds = 1.1f;  // a confetti piece's flight and fade

    std::vector<platform::Image*> confetti;   // the burst's pieces, at rest in its middle
    platform::Text* scoreValue = nullptr;     // the end card's score: statistics box 0's value
    platform::Text* newBestBanner = nullptr;  // "NEW BEST", faded out until the score lands
    platform::Object* failedFigures =
        nullptr;                              // root of the failed run's figures; off unless shown
    std::vector<platform::Image*> failedUI;   // their boxes
    std::vector<platform::Text*> failedText;  // their captions and values
    std::vector<platform::Text*> failedValues;   // score, words, metres flown
    platform::Text* shortText = nullptr;         // how far short of the goal the run ended
    platform::Image* failedMenuPlate = nullptr;  // the way to the menu beside RETRY, and its
    platform::Text* failedMenuLabel = nullptr;   // label: pressable only while shown

    void burst();  // the confetti flies out from the middle of the result panel
    // Counts the score up from 0 on the end card; NEW BEST comes up as it lands.
    void countScore(int score, bool newBest);
    bool counting() const;  // the count-up or the banner's arrival runs
    void showFailedRun(const FailedRun& run, float seconds);
    void hideFailedRun(float seconds);
    // Stops the burst, the count-up and the banner, and hides what they showed.
    void clear();

  private:
    platform::Sequence scoreCount(int score, bool newBest);
    void fadeFailedRun(bool shown, float seconds);  // the figures, and MENU pressable or not
    platform::SequenceHandle count_;                // the running count-up
};

}  // namespace plumtrel
