#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Listenings.hpp"
#include "platform/core/Sequence.hpp"

namespace platform {
class Image;
class Object;
class Slider;
class Text;
}  // namespace platform

namespace plumtrel {

// The level clock and the totals of the current run. The clock counts down from a start
// value that grows with the level; time tiles and a rewarded video add time up to that start
// value; when it runs out the player is offered one continue before the run ends as failed.
class StatsManagerScript : public platform::Behaviour<StatsManagerScript> {
  public:
    static StatsManagerScript* instance;  // the scene's one clock and statistics keeper

    // Level clock.
    float timer = 0.0f;                          // seconds left on the clock
    float timerEnd = 0.0f;                       // start value of this level's clock; the ceiling
    bool timeStarted = false;                    // the clock is armed for this run
    float startTime = 0.0f;                      // engine time at the start of the run
    float totalTime = 0.0f;                      // engine time from the start to the end of the run
    platform::Text* timerText = nullptr;         // the clock read-out
    platform::Slider* timerBar = nullptr;        // timer / timerEnd
    platform::Image* radial = nullptr;           // dial filled at the start of a run
    bool bounced = false;                        // the ten-second warning pulse has run
    bool isShowingVideo = false;                 // the continue offer is on screen
    bool saidNo = false;                         // the continue of this run is used up or declined
    platform::Object* continueButton = nullptr;  // continue button of the out-of-time panel
    platform::Object* continueText = nullptr;    // its caption
    platform::Text* nextButton = nullptr;  // the panel's other choice; touchable during the offer

    // Run totals.
    int totalScore = 0;                // highest running score of the run
    int topSpeed = 0;                  // highest whole-number speed read-out
    int totalWords = 0;                // accepted words
    int totalLetters = 0;              // letters in accepted words
    std::vector<float> pointArray;     // points of each accepted word
    float averagePointPerWord = 0.0f;  // mean of pointArray
    int longestWordLetters = 0;        // letters of the longest accepted word
    std::string longestWord;           // that word

    // Level clock.
    void UpdateTime(bool reset);
    void startTimer();
    platform::Sequence addTime(float time);
    void showVideo();
    void hideVideo();
    platform::Sequence bounceTime();

    // Run totals.
    void resetStats();
    void UpdateScore(int score);
    void UpdateWords();
    void UpdateLetters(int letters);
    void UpdateLongest(const std::vector<std::string>& ltrs);
    void UpdateSpeed(int speed);
    void UpdateAverage();
    // The clock's read-out of `timer`, in a size that fits its ring.
    void showClock();

    // Engine hooks.
    void created() override;
    void update() override;
    void onDestroy() override;

  private:
    void listenToTheBoard();  // the board's words, time tiles and question about play

    platform::Listenings heard;  // the board's events this clock answers
};

}  // namespace plumtrel
