/*
 * Turns queued pointer, key, wheel and focus events into the state the game reads for one tick.
 * The Queue functions only append to a list; BeginTick walks it in order, rebuilds the tick's
 * flags, key masks and samples, then empties it, so an event queued during a tick shows up in the
 * next one. The getters read that shared state. Holding, focus and the pointer's position carry
 * over from tick to tick.
 */
#include "platform/core/Input.h"

#include <iterator>

namespace engine {

const char* KeyName(Key key) {
    switch (key) {
        case Key::Escape:
            return "Escape";
        case Key::Confirm:
            return "Confirm";
        case Key::Mute:
            return "Mute";
        case Key::Up:
            return "Up";
        case Key::Down:
            return "Down";
        case Key::Left:
            return "Left";
        case Key::Right:
            return "Right";
        case Key::UpLeft:
            return "UpLeft";
        case Key::UpRight:
            return "UpRight";
        case Key::DownLeft:
            return "DownLeft";
        case Key::DownRight:
            return "DownRight";
        case Key::Tab:
            return "Tab";
        case Key::BackTab:
            return "BackTab";
        case Key::Pause:
            return "Pause";
    }
    // Reached only by a value outside the enum; with no default in the switch, the compiler can
    // warn when a new key has no name here.
    return "Escape";
}

namespace {

using EventKind = InputEvent::Kind;

static_assert(std::size(AllKeys) <= 32, "one bit per key");

// The enumerator's value is the bit number: Key::Up is 3, so its mask is 8.
constexpr unsigned Bit(Key key) {
    return 1u << static_cast<unsigned>(key);
}

struct State {
    std::vector<InputEvent> queue;
    std::vector<PointerSample> samples;  // this tick's; both lists keep their capacity between ticks
    bool held = false, down = false, up = false, overUi = false;
    unsigned keys = 0;      // this tick's presses, one bit per Key
    unsigned pressed = 0;   // the same, kept when a press is taken
    unsigned heldKeys = 0;  // held down now
    bool focused = true, focusLost = false, focusGained = false;
    float wheel = 0;
    Vector2 position;
};

State& S() {
    static State s;
    return s;
}

// Outside the state, so a Reset between tests leaves a run's tape in place.
struct Tape {
    std::function<void(const std::vector<InputEvent>&)> recorder;
    std::function<void(std::vector<InputEvent>&)> player;
};

Tape& T() {
    static Tape t;
    return t;
}

// BeginTick has dealt with key, wheel and focus events before it calls this, so there the default
// stands for Move alone.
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
// A press and a release within one tick leave held false, so down is tested too and a quick tap
// still counts as held for that tick.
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
    return (S().keys & Bit(key)) != 0;
}
bool Input::GetKey(Key key) {
    return (S().heldKeys & Bit(key)) != 0;
}
bool Input::AnyKeyDown() {
    return S().pressed != 0;
}
bool Input::ConsumeKeyDown(Key key) {
    const bool pressed = GetKeyDown(key);
    // Only the press mask loses the bit: AnyKeyDown reads pressed and GetKey reads heldKeys, so
    // both answer as before. A second call in the same tick returns false.
    S().keys &= ~Bit(key);
    return pressed;
}
bool Input::hasFocus() {
    return S().focused;
}
bool Input::FocusLost() {
    return S().focusLost;
}
bool Input::FocusGained() {
    return S().focusGained;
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

void Input::QueueKeyUp(Key key) {
    S().queue.push_back({EventKind::KeyUp, {}, key});
}

void Input::QueueWheel(float notches) {
    S().queue.push_back({EventKind::Wheel, {}, Key::Escape, notches});
}
void Input::QueueFocus(bool focused) {
    S().queue.push_back({EventKind::Focus, {}, Key::Escape, 0, focused});
}

void Input::SetRecorder(std::function<void(const std::vector<InputEvent>&)> recorder) {
    T().recorder = std::move(recorder);
}

void Input::SetPlayer(std::function<void(std::vector<InputEvent>&)> player) {
    T().player = std::move(player);
}

void Input::BeginTick() {
    auto& s = S();
    if (T().player) {
        s.queue.clear();
        T().player(s.queue);
    }
    // Runs after the player, so a recorder is handed the events this tick will apply, and before
    // the queue is emptied below.
    if (T().recorder) T().recorder(s.queue);
    s.down = s.up = false;
    s.keys = 0;
    s.focusLost = s.focusGained = false;
    s.overUi = false;
    s.wheel = 0;
    s.samples.clear();
    for (const auto& e : s.queue) {
        if (e.kind == EventKind::Key) {
            s.keys |= Bit(e.key);
            s.heldKeys |= Bit(e.key);
            continue;
        }
        if (e.kind == EventKind::KeyUp) {
            s.heldKeys &= ~Bit(e.key);
            continue;
        }
        // An event that repeats the current focus raises no flag; as focused starts out true, a
        // gain that comes first goes unreported.
        if (e.kind == EventKind::Focus) {
            // A loss and a gain within one tick are both seen; the last one decides hasFocus.
            if (s.focused != e.focused) (e.focused ? s.focusGained : s.focusLost) = true;
            s.focused = e.focused;
            // The window does not hear a key let go of while it has not the focus.
            if (!e.focused) s.heldKeys = 0;
            continue;
        }
        if (e.kind == EventKind::Wheel) {
            s.wheel += e.notches;
            continue;
        }
        const PointerPhase phase = PhaseOf(e.kind);
        // Must be read before position is overwritten. From x = 0, moves to 10 and then 30 give
        // samples 0 to 10 and 10 to 30; a press starts at its own point, so no stroke joins it to
        // the last release.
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
    s.pressed = s.keys;
}

// Also drops events still waiting in the queue and puts focused back to true.
void Input::Reset() {
    S() = State{};
}

void Input::SetSampleOverUi(size_t index, bool over) {
    auto& samples = S().samples;
    // An index past this tick's samples is ignored; the mark goes with the samples at the next
    // BeginTick.
    if (index < samples.size()) samples[index].overUi = over;
}
void Input::SetPointerOverUi(bool over) {
    S().overUi = over;
}
bool Input::pointerOverUi() {
    return S().overUi;
}

}  // namespace engine
