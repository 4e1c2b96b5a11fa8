#pragma once
// Camera: an orthographic view of the world onto the canvas. The camera's object position is
// the world point at the centre of the screen; orthographicSize is half the visible height in world units.
// "Screen" points here are canvas units (origin top left, y down); the letterbox maps them to window
// pixels. The background colour fills the canvas and the letterbox bars around it.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Camera final : public Component {
public:
    static constexpr float DefaultOrthographicSize = 6.75f;

    float orthographicSize = DefaultOrthographicSize;
    Color background = Color::Black();  // the scene's builder sets its own

    // The main camera: the last one woken in the loaded scene, else the first active one found
    // (nullptr without one).
    static Camera* main();

    Vector3 ScreenToWorldPoint(Vector2 canvas) const;  // z of the result is 0
    Vector2 WorldToScreenPoint(Vector3 world) const;
    // Canvas units per world unit.
    float PixelsPerUnit() const { return CanvasHeight / (2 * orthographicSize); }

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
