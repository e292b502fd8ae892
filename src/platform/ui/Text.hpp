#pragma once
#include <string>
#include <vector>

#include "platform/ui/Graphic.hpp"

namespace platform {

// One stretch of a label's text drawn at one size.
struct TextRun {
    std::string text;  // the characters, without tags
    float size;        // font size in canvas units
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits rich text into runs: "<size=N>...</size>" draws its content at size N (nesting
// allowed); any other text, including malformed tags, is drawn as it stands.
std::vector<TextRun> parseRichText(const std::string& text, float baseSize);

// An interface text label.
class Text : public Graphic {
  public:
    enum class Align { Left, Center, Right };

    std::string text;             // may hold <size=N> tags
    float fontSize = 80.0f;       // canvas units
    Align align = Align::Center;  // horizontal alignment inside the rectangle
    bool bold = true;             // the game's labels use the heavy weight

    Text() { raycastTarget = false; }
    std::vector<TextRun> runs() const { return parseRichText(text, fontSize); }
    std::unique_ptr<Component> clone() const override { return std::make_unique<Text>(*this); }
};

}  // namespace platform
