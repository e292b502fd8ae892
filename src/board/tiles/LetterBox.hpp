#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Sequence.hpp"
#include "platform/tween/Easing.hpp"

namespace platform {
class Animator;
class Image;
class Object;
class Text;
class UiLine;
}  // namespace platform

namespace plumtrel {

class Master;

// One letter tile of the board: shows a letter with its point value, may carry a time or coin
// badge, and is how the player builds words. A press starts a word, dragging onto further
// tiles extends it, dragging back onto the tile before the last takes the last letter off,
// and the end of the press checks the word. A drag line shared by all tiles runs through the
// picked tiles. The doom bar under `doomBox` can shake the tile and end the game.
class LetterBox : public platform::Behaviour<LetterBox> {
  public:
    std::string myLetter;                      // the tile's letter, lower case
    int myPointValue = 0;                      // its point value
    platform::Object* doomBox = nullptr;       // carries the doom bar's "rise" clip
    platform::Object* greyBox = nullptr;       // picked tint (image): 1 while picked, else 0
    platform::Object* whiteBox = nullptr;      // the tile's body: shakes and drops
    platform::Object* doomBadge = nullptr;     // shown while the tile is dooming
    platform::Object* fill = nullptr;          // the doom fill (image), 0 to 1
    platform::Object* coinBadge = nullptr;     // shown on a coin tile
    platform::Object* timeBadge = nullptr;     // shown on a time tile
    platform::Object* whiteValue = nullptr;    // plate (image) behind the value
    platform::Object* pickedMark = nullptr;    // with colour marks: shown while picked
    platform::Object* doomMark = nullptr;      // with colour marks: shown while dooming
    bool isOn = true;                          // the tile can be picked
    bool toFall = true;                        // the end-of-game drop may run
    bool isCoin = false;                       // a coin tile
    bool isTime = false;                       // a time tile
    platform::Text* Letter = nullptr;          // the letter in capitals
    platform::Text* Value = nullptr;           // the point value
    platform::Object* lineRenderer = nullptr;  // the drag line (UiLine) shared by all tiles
    platform::SequenceHandle co;               // the tile's running drag-line animation
    platform::SequenceHandle doomFill;         // the running doom fill

    static constexpr std::string_view riseClip = "rise";    // the doom bar's clip on doomBox
    static constexpr std::string_view shakeClip = "shake";  // the shake clip on whiteBox

    // The point value of a letter; nothing for a letter outside the table.
    static std::optional<int> pointValue(std::string_view letter);

    void reset();
    // `number`: 1 time tile, 2 coin tile, anything else a plain tile.
    void setLetter(const std::string& value, int number);
    void turnOn();
    void turnOff();
    void startBloop();
    platform::Sequence bloop(bool selecting);
    void warning();
    void startShake();
    void gameOver();
    void augmentAnimSpeed();
    void doomAnim();
    platform::Sequence startDoomAnimate();
    platform::Sequence waitToAnim();
    void checkpoint();
    void endAnims();
    void restartAnims();
    void resetBoxes();
    void checkX();
    void die();
    void coinLetter();
    void turnCoinOff();
    void moveTo(float posX, float posY, bool wait);
    void fadeOut();
    // The look of a tile that is not picked: no picked tint, full size.
    void restoreLook();

    // Input: a press on the tile, a press dragged onto it, the end of a press begun on it.
    void press();
    void dragOnto();
    void endPress();

    // Engine hooks.
    void start() override;
    bool receive(std::string_view message) override;
    bool handlesPointer() const override { return true; }
    void onPointerDown(const platform::PointerEvent& event) override;
    void onPointerEnter(const platform::PointerEvent& event) override;
    void onPointerUp(const platform::PointerEvent& event) override;

  private:
    platform::Sequence setLetterAnimation();
    // Line extension to this tile and line retraction from the tile dropped off the word.
    platform::Sequence dragLine(platform::Vec2 newPos);
    platform::Sequence dragLineAway(platform::Vec2 from);
    // Runs the line through `fixed` and a last point moving from `from` to `to`.
    platform::Sequence animateLine(std::vector<platform::Vec2> fixed, platform::Vec2 from,
                                   platform::Vec2 to, float seconds, platform::Ease curve);
    std::vector<platform::Vec2> pickedPoints() const;  // the word's tiles, in pick order
    void stopLineAnimations();                         // on every tile of the board
    bool inWord() const;
    bool canPick() const;
    void pick(bool extendLine);
    platform::UiLine* line() const;
    platform::Image* image(platform::Object* holder) const;
    platform::Image* firstChildImage() const;
    platform::Animator* animator(platform::Object* holder) const;
    void fadeGrey(float alpha, float seconds, platform::Ease curve);
    void dropBody(float distance);
    void showBadges(bool coin, bool time);
    void showDoomBadge(bool shown);  // with its mark when the colour marks are on
    bool colourMarks();

    platform::SequenceHandle letterAnimation;  // the running letter change
};

}  // namespace plumtrel
