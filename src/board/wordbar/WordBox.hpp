#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Sequence.hpp"
#include "platform/tween/Easing.hpp"

namespace platform {
class Object;
class Text;
struct PointerEvent;
}  // namespace platform

namespace plumtrel {

// The word bar: shows the word being built in a bar that widens with every letter, with an
// end piece at each side. It grows and shrinks as letters come and go, shows the verdict of a
// check in colour with a short knock, and then clears the word. A press on the bar or on one
// of its end pieces clears the word.
class WordBox : public platform::Behaviour<WordBox> {
  public:
    static WordBox* wordBox;  // the word bar of the scene, set when its scene starts

    platform::Text* wordText = nullptr;       // the word; the board's wordPrev label
    platform::Object* rPart = nullptr;        // the right end piece
    platform::Object* lPart = nullptr;        // the left end piece, shown mirrored
    platform::Color currColor;                // the label's colour at scene start
    platform::Color correct;                  // configured: label colour for a valid word
    platform::Color wrong;                    // configured: label colour for an invalid word
    platform::Text* refusal = nullptr;        // says why a word was refused, then fades away
    platform::Object* validMark = nullptr;    // with colour marks: a tick beside a valid word
    platform::Object* refusedMark = nullptr;  // with colour marks: a cross beside a refused one

    static constexpr float letterWidth = 100.0f;    // bar width per character of the label
    static constexpr float barHeight = 150.0f;      // bar height while the label has text
    static constexpr float knock = 30.0f;           // how far a verdict knocks the label
    static constexpr float verdictSeconds = 0.25f;  // how long a verdict shows
    static constexpr int punchTweenId = 1601;       // identifier of the bar's scale punch
    static constexpr float shake = 40.0f;           // how far a refused word shakes the bar
    static constexpr float refusalSeconds = 1.2f;   // how long the refusal shows before fading
    static constexpr std::string_view notAWord = "not a word";  // a refused word of 3 letters
    static constexpr std::string_view tooShort = "too short";   // a word of 2 letters

    void move();
    void turnOn();
    void turnOff();
    void grow();
    void shrink();
    void Word(bool isWord, int lengthCount);
    // The word under verdict has been dealt with (a shuffle or a new hand cleared it): the
    // verdict's end leaves the next word alone.
    void dropVerdict();
    void reset();
    void backSpace();
    void wordReset();
    void resetPos(std::string oncomplete);
    void ScalePunch();
    void endScale(float scaleValue);
    void checkEnds();
    void pressed();  // a press on the bar or on an end piece

    // Engine hooks.
    void start() override;
    void onDestroy() override;
    bool receive(std::string_view message) override;
    bool handlesPointer() const override { return true; }
    void onPointerDown(const platform::PointerEvent& event) override;

  private:
    void refuse(int lengthCount);  // shakes the bar, takes its points away and says why
    void showRefusal(std::string_view reason);
    // Shows the verdict's mark at the word's right end, or hides both (`shown` false).
    void showVerdictMark(bool shown, bool valid);
    platform::Sequence endVerdictLater(int verdict);  // the verdict's end without a label
    void endVerdict(int verdict);                     // resets the word if still under verdict
    bool hasText() const;
    float textWidth() const;
    void resize(platform::Vec2 size, float seconds, platform::Ease curve);
    float centredX(const platform::Object& element) const;  // anchored x at the canvas centre

    int verdicts_ = 0;  // verdicts begun or dropped; only the latest may end the word
};

}  // namespace plumtrel
