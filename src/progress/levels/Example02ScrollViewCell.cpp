/*
 * Draws one cell of the level list: its number, tint, padlock, stars and its size by distance from
 * the middle. Content comes from the list on the parent object and from the player's progress,
 * looked up anew at each update, so a cell can be given another index at any time. A press is
 * passed to the list through the shared context, and the resulting selection returns to the cell
 * as a content update. Copies made from a template need their part pointers remapped before use.
 */
#include "progress/levels/Example02ScrollViewCell.hpp"

#include <algorithm>  // Required for: std::min
#include <cmath>      // Required for: std::abs
#include <string>

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "progress/PlayerScript.hpp"
#include "progress/StartControl.hpp"
#include "progress/levels/Example02ScrollView.hpp"
#include "race/sound/AudioManagerScript.hpp"

namespace plumtrel {

namespace {
constexpr float kTintSeconds = 0.5f;
constexpr float kStarSeconds = 0.25f;
constexpr float kDimAlpha = 77.0f / 255.0f;
constexpr float kSmallest = 0.7f;  // the scale of a cell at either edge of the list
}  // namespace

Example02ScrollView* Example02ScrollViewCell::list() const {
    platform::Object* parent = object().parent();
    return parent != nullptr ? parent->get<Example02ScrollView>() : nullptr;
}

void Example02ScrollViewCell::updateContent(int dataIndex) {
    Example02ScrollView* owner = list();
    // An index outside the items leaves the cell as it was.
    if (owner == nullptr || dataIndex < 0 || dataIndex >= static_cast<int>(owner->items.size()))
        return;
    const std::string& number = owner->items[static_cast<std::size_t>(dataIndex)].Message;
    object().setName("Level" + number);
    if (message != nullptr)
        message->text = number;
    PlayerScript* player = PlayerScript::instance;
    const int selectedIndex = owner->context.SelectedIndex;
    platform::Tweens& tweens = engine().tweens();
    StartControl* start = image != nullptr ? image->object().get<StartControl>() : nullptr;
    if (image != nullptr && player != nullptr) {
        // The index counts from 0 and highestLevel from 1, so the level after the highest
        // completed one is open: with 12 completed, index 12 (level 13) can be played and index 13
        // is locked.
        if (dataIndex > player->highestLevel) {
            // Cleared even when this is the selected index, so a locked level cannot start a game.
            if (start != nullptr)
                start->selected = false;
            tweens.color(*image, platform::Color::black().withAlpha(kDimAlpha), kTintSeconds);
        } else {
            const bool selected = selectedIndex == dataIndex;
            if (start != nullptr)
                start->selected = selected;
            tweens.color(*image,
                         selected ? selectedColor : platform::Color::white().withAlpha(kDimAlpha),
                         kTintSeconds);
        }
    }
    if (player == nullptr)
        return;
    // Taken from the shared selection, not from this cell's index, so each cell that updates
    // writes the same value whatever their order.
    player->selectedLevel = selectedIndex + 1;
    if (padlock != nullptr)
        tweens.alpha(*padlock, dataIndex > player->highestLevel ? 1.0f : 0.0f, kStarSeconds);
    // The item's text must be a decimal number: std::stoi throws on anything else.
    const int earned = player->numberOfStars(std::stoi(number));
    // With 2 stars earned, stars 0 and 1 fade in and the rest fade out.
    for (std::size_t k = 0; k < stars.size(); ++k)
        tweens.alpha(*stars[k], static_cast<int>(k) < earned ? 1.0f : 0.0f, kStarSeconds);
}

void Example02ScrollViewCell::updatePosition(float position) {
    // Position runs from 0 to 1 across the list. The middle, 0.5, gives full scale, 0.25 gives 0.7
    // + 0.3 * 0.5 = 0.85, and the edges and anything beyond them give 0.7.
    const float nearMiddle = 1.0f - std::min(1.0f, std::abs(position - 0.5f) * 2.0f);
    const float scale = kSmallest + (1.0f - kSmallest) * nearMiddle;
    object().transform.localScale = {scale, scale, 1.0f};
}

void Example02ScrollViewCell::start() {
    if (button == nullptr)
        return;
    button->onClick = [this] {
        if (AudioManagerScript* audio = AudioManagerScript::instance)
            audio->playClick();  // the press's sound alone: the list moves instead of a punch
        Example02ScrollView* owner = list();
        if (owner != nullptr && owner->context.OnPressedCell)
            owner->context.OnPressedCell(*this);
    };
}

// The copy's part pointers still name the template's parts until remapReferences has run.
std::unique_ptr<platform::Component> Example02ScrollViewCell::clone() const {
    return std::make_unique<Example02ScrollViewCell>(*this);
}

void Example02ScrollViewCell::remapReferences(const platform::ObjectMap& map) {
    // The parts are components of objects inside the template: point at the copy's own.
    const auto mapped = [&map]<class T>(T* part) -> T* {
        if (part == nullptr)
            return nullptr;
        // An object that is not in the map was not copied, so its part stays shared with the
        // template.
        auto found = map.find(&part->object());
        return found != map.end() ? found->second->template get<T>() : part;
    };
    message = mapped(message);
    image = mapped(image);
    // start puts the click handler on this button; left unmapped, it would set the template's
    // button instead of the copy's.
    button = mapped(button);
    padlock = mapped(padlock);
    for (platform::Image*& star : stars)
        star = mapped(star);
}

}  // namespace plumtrel
