/*
 * Translates SDL events, one per call, into queued pointer, key and wheel input. Handle chooses by
 * event type, KeyOf filters key presses, and FromWindow maps positions before they are queued. The
 * finger being followed is remembered between calls, so its down, motion and up events must all
 * reach Handle in order.
 */
#include "platform/sdl/SdlInput.h"

#include <optional>

#include "platform/core/Input.h"
#include "platform/render/Letterbox.h"

namespace engine {
namespace {

// Means something only while fingerDown is true: 0 can be a real finger's id, and the old id stays
// after the finger lifts.
SDL_FingerID primaryFinger = 0;
bool fingerDown = false;

Vector2 FromWindow(float x, float y, int w, int h) {
    return Letterbox::Fit(w, h).ToCanvas({x, y});
}

// The keys the game knows. A held key repeats nothing; with Ctrl, Alt or the system key it is a
// shortcut of the desktop's, not the game's (Alt+Enter is the window's fullscreen).
std::optional<Key> KeyOf(const SDL_KeyboardEvent& key) {
    if (key.repeat || (key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) return std::nullopt;
    // Scancodes name key positions, so Key::Mute sits where a US layout has M, whatever letter is
    // printed there.
    switch (key.keysym.scancode) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            return Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
        case SDL_SCANCODE_SPACE:
            return Key::Confirm;
        case SDL_SCANCODE_M:
            return Key::Mute;
        default:
            return std::nullopt;
    }
}

}  // namespace

void SdlInput::Configure() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Without this, Android acts on the back button itself and SDL_SCANCODE_AC_BACK does not reach
    // KeyOf.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

bool SdlInput::Handle(const SDL_Event& e, int w, int h) {
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_KEYDOWN:
            if (auto key = KeyOf(e.key)) Input::QueueKey(*key);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events SDL makes from touches are skipped, since the finger cases below
            // already queue those touches.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Input::QueuePointerDown(FromWindow(e.button.x, e.button.y, w, h));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Input::QueuePointerUp(FromWindow(e.button.x, e.button.y, w, h));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Input::QueuePointerMove(FromWindow(e.motion.x, e.motion.y, w, h));
            break;
        case SDL_MOUSEWHEEL:
            // Precise values keep a touchpad's smooth scrolling; a flipped wheel reports its turn reversed.
            Input::QueueWheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY
                                                                          : e.wheel.preciseY);
            break;
        // Finger positions are fractions of the window.
        case SDL_FINGERDOWN:
            // A second finger is ignored while the first is down. It does not take over when the
            // first lifts, but must go down again.
            if (!fingerDown) {
                fingerDown = true;
                primaryFinger = e.tfinger.fingerId;
                // In a 400 by 800 window, a touch at (0.5, 0.25) becomes (200, 200) before the
                // letterbox mapping.
                Input::QueuePointerDown(FromWindow(e.tfinger.x * w, e.tfinger.y * h, w, h));
            }
            break;
        case SDL_FINGERMOTION:
            if (fingerDown && e.tfinger.fingerId == primaryFinger)
                Input::QueuePointerMove(FromWindow(e.tfinger.x * w, e.tfinger.y * h, w, h));
            break;
        case SDL_FINGERUP:
            if (fingerDown && e.tfinger.fingerId == primaryFinger) {
                fingerDown = false;
                Input::QueuePointerUp(FromWindow(e.tfinger.x * w, e.tfinger.y * h, w, h));
            }
            break;
        default:
            break;
    }
    // Ignored events return true as well, so false means a quit request alone.
    return true;
}

}  // namespace engine
