#pragma once
// SpriteRenderer: draws a sprite at its object's world position, size, scale and rotation, tinted by
// `color` (alpha included). Drawn in order of sortingOrder, then depth (larger z first, so nearer
// objects cover farther ones), then creation.

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

namespace engine {

class SpriteRenderer final : public Component {
public:
    Sprite sprite;
    Color color = Color::White();
    Vector2 size{1, 1};  // world units before the object's scale
    int sortingOrder = 0;
    bool flipX = false;
};

}  // namespace engine
