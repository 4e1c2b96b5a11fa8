#pragma once
// GameIntro: the first-start intro of the "Story" scene. Five pictures, one press each; the fifth press
// leaves for the title. A returning player (the intro flag set) goes straight to the main menu. The
// flag is set as soon as the intro starts, so leaving halfway still counts as having seen it.
//
// Bound by the scene: the full-screen tap control to PressedButton, the skip control to Skip.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace tumbleton {

class GameIntro final : public engine::Component {
public:
    // One per picture after the first; the first picture shows while all are off.
    bool isPic2 = false;
    bool isPic3 = false;
    bool isPic4 = false;
    bool isPic5 = false;
    // Shows the pictures; has the boolean parameters "isPic2" to "isPic5".
    engine::Ref<engine::Animator> anim;
    int i = 2;  // the step the next press makes
    // Covers the intro until it is known that the pictures are to be shown.
    engine::Ref<engine::SceneObject> blackScreen;

    // Effect STORY; then Skip for a returning player, or set the intro flag and reveal the first picture.
    void Start() override;

    // Advances one picture; at the last one (and on every later press) loads "Login" via the loading screen.
    void PressedButton();
    // Loads "MainMenu" through the loading screen.
    void Skip();

private:
    // A returning player sees only black until the menu's loading screen comes: the cover and all it
    // covers are put away before the first frame is drawn, so that frame is the camera's own black, as
    // cheap as a cleared screen, and makes none of the pictures' textures (the emoji, the captions, the
    // buttons, a window-sized black box) only to hide them.
    void PutAwayUnderTheCover();
    void WriteFlags();
};

}  // namespace tumbleton
