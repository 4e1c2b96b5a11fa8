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
    std::vector<PointerSample> samples;  // this tick's; both lists keep their capacity between ticks
    bool held = false, down = false, up = false, escape = false, overUi = false;
    float wheel = 0;
    Vector2 position;
};

State& S() {
    static State s;
    return s;
}

PointerPhase PhaseOf(EventKind kind) {
    switch (kind) {
        case EventKind::Down:
            return PointerPhase::Down;
        case EventKind::Up:
            return PointerPhase::Up;
        default:
            return PointerPhase::Move;
    }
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
const std::vector<PointerSample>& Input::pointerSamples() {
    return S().samples;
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
    s.overUi = false;
    s.wheel = 0;
    s.samples.clear();
    for (const auto& e : s.queue) {
        if (e.kind == EventKind::Key) {
            s.escape = true;
            continue;
        }
        if (e.kind == EventKind::Wheel) {
            s.wheel += e.notches;
            continue;
        }
        const PointerPhase phase = PhaseOf(e.kind);
        const Vector2 from = phase == PointerPhase::Down ? e.point : s.position;
        s.position = e.point;
        if (phase == PointerPhase::Down) {
            s.down = true;
            s.held = true;
        } else if (phase == PointerPhase::Up) {
            s.up = true;
            s.held = false;
        }
        s.samples.push_back({phase, from, e.point, s.held});
    }
    s.queue.clear();
}

void Input::Reset() {
    S() = State{};
}

void Input::SetSampleOverUi(size_t index, bool over) {
    auto& samples = S().samples;
    if (index < samples.size()) samples[index].overUi = over;
}
void Input::SetPointerOverUi(bool over) {
    S().overUi = over;
}
bool Input::pointerOverUi() {
    return S().overUi;
}

}  // namespace engine
