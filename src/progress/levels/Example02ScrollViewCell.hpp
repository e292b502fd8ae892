#pragma once
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/ui/ListCell.hpp"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace plumtrel {

class Example02ScrollView;

// One level cell of the level list: the level's number and its stars, tinted by whether the
// level is selected, playable or out of reach (a padlock in place of its stars), and grown towards
// the middle of the list. A press on it goes to the list, which scrolls there and selects it. The
// cell's object is named after its level ("Level1" to "Level80") while it shows one, so a script
// can tap it.
class Example02ScrollViewCell : public platform::ListCell {
  public:
    platform::Text* message = nullptr;    // the level's number
    platform::Image* image = nullptr;     // the cell's plate; its object carries a GUI_Btns
    platform::Button* button = nullptr;   // routes a press to the list
    std::vector<platform::Image*> stars;  // up to three stars earned on the level
    platform::Image* padlock = nullptr;   // shows where the stars would, on a locked level
    platform::Color selectedColor = platform::Color::rgb8(0xFFC83D);  // the selected cell's tint

    void updateContent(int dataIndex) override;
    // Grows the cell and brings it forward as it nears the middle of the list.
    void updatePosition(float position) override;

    void start() override;
    std::unique_ptr<platform::Component> clone() const override;
    void remapReferences(const platform::ObjectMap& map) override;

  private:
    Example02ScrollView* list() const;  // the list the cell lies in
};

}  // namespace plumtrel
