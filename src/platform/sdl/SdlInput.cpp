#include "platform/sdl/SdlInput.h"

#include <optional>

#include "platform/core/Input.h"
#include "platform/render/Letterbox.h"
#include "platform/sdl/SdlGamepad.h"

namespace engine {
namespace {

// Means something only while fingerDown is true: 0 can be a real finger's id, and the old id stays
// after the finger lifts.
SDL_FingerID primaryFinger = 0;
bool fingerDown = false;

Vector2 FromWindow(float x, float y, int w, int h) {
    return Letterbox::Fit(w, h).ToCanvas({x, y});
}

// The keys the game knows, by where they sit on the keyboard (WASD and QEZC are a block of keys on any
// layout). With Ctrl, Alt or the system key a key is a shortcut of the desktop's, not the game's
// (Alt+Enter is the window's fullscreen).
std::optional<Key> KeyOf(const SDL_KeyboardEvent& key) {
    if ((key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) return std::nullopt;
    switch (key.keysym.scancode) {
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_W:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
        case SDL_SCANCODE_S:
            return Key::Down;
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_A:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_D:
            return Key::Right;
        case SDL_SCANCODE_Q:
            return Key::UpLeft;
        case SDL_SCANCODE_E:
            return Key::UpRight;
        case SDL_SCANCODE_Z:
            return Key::DownLeft;
        case SDL_SCANCODE_C:
            return Key::DownRight;
        case SDL_SCANCODE_TAB:
            return (key.keysym.mod & KMOD_SHIFT) != 0 ? Key::BackTab : Key::Tab;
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

bool IsDirection(Key key) {
    switch (key) {
        case Key::Up:
        case Key::Down:
        case Key::Left:
        case Key::Right:
        case Key::UpLeft:
        case Key::UpRight:
        case Key::DownLeft:
        case Key::DownRight:
            return true;
        default:
            return false;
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
    if (SdlGamepad::Handle(e)) return true;
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_KEYDOWN:
            // A held key repeats nothing: the game repeats a held direction itself, at its own pace.
            if (auto key = KeyOf(e.key); key && !e.key.repeat) Input::QueueKey(*key);
            break;
        case SDL_KEYUP:
            // Only the directions are followed while held (two at once make a diagonal).
            if (auto key = KeyOf(e.key); key && IsDirection(*key)) Input::QueueKeyUp(*key);
            break;
        case SDL_MOUSEBUTTONDOWN:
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
            if (!fingerDown) {
                fingerDown = true;
                primaryFinger = e.tfinger.fingerId;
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
    return true;
}

}  // namespace engine
