#include "platform/core/Input.h"

namespace engine {
namespace {

enum class EventKind { Down, Move, Up, Key, Wheel };
struct Event {
    EventKind kind;
    Vector2 point;
    Key key = Key::Escape;
    float notches = 0;
};

struct State {
    std::vector<Event> queue;
    bool held = false, down = false, up = false, escape = false, overUi = false;
    Vector2 position;
    float wheel = 0;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && S().down;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && (S().held || S().down);
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && S().up;
}
Vector2 Input::mousePosition() {
    return S().position;
}
bool Input::GetKeyDown(Key key) {
    return key == Key::Escape && S().escape;
}
float Input::mouseScrollDelta() {
    return S().wheel;
}

void Input::QueuePointerDown(Vector2 p) {
    S().queue.push_back({EventKind::Down, p});
}
void Input::QueuePointerMove(Vector2 p) {
    S().queue.push_back({EventKind::Move, p});
}
void Input::QueuePointerUp(Vector2 p) {
    S().queue.push_back({EventKind::Up, p});
}
void Input::QueueKey(Key key) {
    S().queue.push_back({EventKind::Key, {}, key});
}
void Input::QueueWheel(float notches) {
    S().queue.push_back({EventKind::Wheel, {}, Key::Escape, notches});
}

void Input::BeginTick() {
    auto& s = S();
    s.down = s.up = s.escape = false;
    s.wheel = 0;
    s.overUi = false;
    for (const auto& e : s.queue) {
        switch (e.kind) {
            case EventKind::Down:
                s.down = true;
                s.held = true;
                s.position = e.point;
                break;
            case EventKind::Move:
                s.position = e.point;
                break;
            case EventKind::Up:
                s.up = true;
                s.held = false;
                s.position = e.point;
                break;
            case EventKind::Key:
                s.escape = true;
                break;
            case EventKind::Wheel:
                s.wheel += e.notches;
                break;
        }
    }
    s.queue.clear();
}

void Input::Reset() {
    S() = State{};
}

void Input::SetPointerOverUi(bool over) {
    S().overUi = over;
}
bool Input::pointerOverUi() {
    return S().overUi;
}

}  // namespace engine
