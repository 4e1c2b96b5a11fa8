#pragma once
// Image: a sprite or a plain rounded panel on the canvas. fillAmount (0..1) cuts it horizontally from
// the left, which is how bars (time, experience, loading) show progress.

#include "platform/render/Sprite.h"
#include "platform/ui/UiElement.h"

namespace engine {

class Image final : public UiElement {
public:
    Sprite sprite = Sprite::Box(Color::White());
    Color color = Color::White();
    float fillAmount = 1;
    Color border = Color::Clear();  // drawn around boxes when its alpha is above 0
    float borderWidth = 0;
};

}  // namespace engine
