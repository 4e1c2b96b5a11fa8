#pragma once
// Label: text in the game's rounded font, optionally outlined (white on art, dark on panels).
// fontSize is in canvas units (or world units on a world-space canvas).

#include <string>
#include <string_view>

#include "platform/ui/UiElement.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

class Label final : public UiElement {
public:
    float fontSize = 36;
    Color color = Color::White();
    Color outlineColor = Color::Hex(0x3a2412);
    float outlineWidth = 0;  // 0 for none; canvas units
    TextAlign align = TextAlign::Center;
    bool bold = true;

    void SetText(std::string_view text) { text_ = text; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace engine
