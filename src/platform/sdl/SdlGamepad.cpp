#include "platform/sdl/SdlGamepad.h"

#include <map>
#include <optional>
#include <string>

#include "platform/core/Input.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// Where one stick axis points: -1, 0 or +1.
struct Stick {
    int x = 0, y = 0;
};

struct Pads {
    bool open = false;
    std::map<SDL_JoystickID, SDL_GameController*> controllers;
    std::map<SDL_JoystickID, Stick> sticks;
};

Pads& P() {
    static Pads p;
    return p;
}

std::optional<Key> KeyOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::Right;
        case SDL_CONTROLLER_BUTTON_A:
            return Key::Confirm;
        case SDL_CONTROLLER_BUTTON_B:
            return Key::Escape;
        case SDL_CONTROLLER_BUTTON_START:
            return Key::Pause;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return Key::BackTab;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return Key::Tab;
        default:
            return std::nullopt;
    }
}

// -1, 0 or +1 for an axis value, with the stick's hysteresis around where it was.
int Side(Sint16 value, int was) {
    const float at = static_cast<float>(value) / 32767.f;
    const float press = SdlGamepad::StickPress, back = SdlGamepad::StickPress / 2;
    if (was > 0 && at > back) return 1;
    if (was < 0 && at < -back) return -1;
    if (at >= press) return 1;
    if (at <= -press) return -1;
    return 0;
}

// Turns a change of one stick axis into the release of the old direction and the press of the new.
void MoveStick(int& side, int now, Key negative, Key positive) {
    if (now == side) return;
    if (side != 0) Input::QueueKeyUp(side < 0 ? negative : positive);
    if (now != 0) Input::QueueKey(now < 0 ? negative : positive);
    side = now;
}

void Add(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (P().controllers.count(id)) {
        SDL_GameControllerClose(pad);  // already open: SDL reports a pad present at start twice
        return;
    }
    P().controllers[id] = pad;
    const char* name = SDL_GameControllerName(pad);
    Log::Debug(std::string("gamepad connected: ") + (name ? name : "unnamed"));
}

void Remove(SDL_JoystickID id) {
    auto it = P().controllers.find(id);
    if (it == P().controllers.end()) return;
    // A stick held over when the pad went lets go of its keys.
    Stick& stick = P().sticks[id];
    MoveStick(stick.x, 0, Key::Left, Key::Right);
    MoveStick(stick.y, 0, Key::Up, Key::Down);
    P().sticks.erase(id);
    SDL_GameControllerClose(it->second);
    P().controllers.erase(it);
    Log::Debug("gamepad disconnected");
}

}  // namespace

void SdlGamepad::Open() {
    if (P().open) return;
    // Without joystick support (a stripped SDL, a sandbox) the game is played without a pad.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    P().open = true;
    // Pads present at start arrive as "added" events too; Add ignores the second sight of one.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) Add(i);
}

bool SdlGamepad::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (P().open) Add(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Remove(e.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto key = KeyOf(e.cbutton.button)) {
                if (e.type == SDL_CONTROLLERBUTTONDOWN)
                    Input::QueueKey(*key);
                else
                    Input::QueueKeyUp(*key);
            }
            return true;
        case SDL_CONTROLLERAXISMOTION: {
            Stick& stick = P().sticks[e.caxis.which];
            // Screen y grows downwards, and so does the stick's.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                MoveStick(stick.x, Side(e.caxis.value, stick.x), Key::Left, Key::Right);
            else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                MoveStick(stick.y, Side(e.caxis.value, stick.y), Key::Up, Key::Down);
            return true;
        }
        default:
            return false;
    }
}

int SdlGamepad::connected() {
    return static_cast<int>(P().controllers.size());
}

void SdlGamepad::Close() {
    for (auto& [id, pad] : P().controllers) SDL_GameControllerClose(pad);
    P().controllers.clear();
    P().sticks.clear();
    if (P().open) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    P().open = false;
}

}  // namespace engine
