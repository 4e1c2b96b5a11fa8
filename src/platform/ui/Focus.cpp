#include "platform/ui/Focus.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Input.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasOrder.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalList.h"

namespace engine {
namespace {

// Controls whose centres are closer than this in height share a row of the order.
constexpr float RowTolerance = 40;
// How far the ring stands off the control's edge, in canvas units.
constexpr float RingGap = 8;

struct State {
    const Scene* scene = nullptr;
    const Scene* world = nullptr;  // the scene whose world takes the keys
    Ref<UiElement> current;
    const UiElement* modal = nullptr;  // the popup the current focus was found under (compared only)
    bool shown = false;
};

State& S() {
    static State s;
    return s;
}

bool Focusable(const UiElement& e) {
    if (!e.raycastTarget || e.size.x <= 0 || e.size.y <= 0) return false;
    if (const auto* button = dynamic_cast<const Button*>(&e)) return button->interactable;
    if (const auto* toggle = dynamic_cast<const Toggle*>(&e)) return toggle->interactable;
    return false;
}

bool Modal(const UiElement& e) {
    return e.blocksWorld || dynamic_cast<const Dialog*>(&e) != nullptr;
}

// The shown elements of the screen-space canvases in draw order, and the index of the top-most popup.
void Shown(const Scene& scene, std::vector<UiElement*>& all, size_t& modalAt) {
    static std::vector<Canvas*> canvases;  // reused: the keys must not allocate every tick
    all.clear();
    modalAt = SIZE_MAX;
    CanvasOrder::Collect(scene, canvases);
    for (Canvas* canvas : canvases) {
        if (canvas->worldSpace) continue;
        CanvasOrder::Walk(*canvas, [&](SceneObject& object, const CanvasOrder::Inherited&) {
            for (const auto& c : object.components()) {
                auto* e = dynamic_cast<UiElement*>(c.get());
                if (!e || !e->isActiveAndEnabled()) continue;
                if (Modal(*e)) modalAt = all.size();
                all.push_back(e);
            }
        });
    }
}

// Where a control sits in the layout. The rows of a scrolling list keep their place in the list's
// content (the scroll taken away), and the list as a whole sits where the list is, so walking through
// the rows, which scrolls them, never reorders the walk.
struct Place {
    Vector2 at;      // the control's centre, or its list's top left corner
    Vector2 inList;  // within the list's content; zero outside any list
};

Place PlaceOf(const UiElement& e) {
    const VerticalList* list = VerticalList::Of(e.gameObject());
    const Vector2 centre = e.CanvasCenter();
    if (!list || list == &e) return {centre, {}};
    const CanvasRect r = list->Rect();
    return {{r.left, r.top}, {centre.x, centre.y + list->scroll()}};
}

bool Before(const Place& a, const Place& b) {
    if (a.at.x != b.at.x) return a.at.x < b.at.x;
    if (a.inList.y != b.inList.y) return a.inList.y < b.inList.y;
    return a.inList.x < b.inList.x;
}

const UiElement* TopModal(const Scene& scene, std::vector<UiElement*>& out) {
    static std::vector<UiElement*> all;
    static std::vector<std::pair<Place, UiElement*>> placed;
    size_t modalAt = SIZE_MAX;
    Shown(scene, all, modalAt);
    placed.clear();
    for (size_t i = modalAt == SIZE_MAX ? 0 : modalAt; i < all.size(); ++i)
        if (Focusable(*all[i])) placed.emplace_back(PlaceOf(*all[i]), all[i]);
    // Rows from the top down, each from left to right: sorted by height, then cut into rows wherever the
    // next one lies further down than the tolerance, and each row sorted across (a list's rows in turn).
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first.at.y < b.first.at.y; });
    for (size_t first = 0; first < placed.size();) {
        size_t end = first + 1;
        const float top = placed[first].first.at.y;
        while (end < placed.size() && placed[end].first.at.y - top < RowTolerance) ++end;
        std::stable_sort(placed.begin() + static_cast<long>(first), placed.begin() + static_cast<long>(end),
                         [](const auto& a, const auto& b) { return Before(a.first, b.first); });
        first = end;
    }
    out.clear();
    for (const auto& [place, e] : placed) out.push_back(e);
    return modalAt == SIZE_MAX ? nullptr : all[modalAt];
}

// The first focus of a screen: a dialog's default button when it has one, else the first control.
UiElement* First(const UiElement* modal, const std::vector<UiElement*>& controls) {
    if (const auto* dialog = dynamic_cast<const Dialog*>(modal); dialog && dialog->defaultButton) {
        auto* button = static_cast<UiElement*>(dialog->defaultButton.Get());
        if (std::find(controls.begin(), controls.end(), button) != controls.end()) return button;
    }
    return controls.empty() ? nullptr : controls.front();
}

// The nearest control in the direction (dx, dy) (canvas units: y down) from `from`; `from` when none.
UiElement* Nearest(UiElement* from, const std::vector<UiElement*>& controls, float dx, float dy) {
    const Vector2 c = from->CanvasCenter();
    UiElement* best = from;
    float bestScore = 0;
    for (UiElement* e : controls) {
        if (e == from) continue;
        const Vector2 p = e->CanvasCenter();
        const float along = (p.x - c.x) * dx + (p.y - c.y) * dy;
        const float across = std::fabs((p.x - c.x) * dy - (p.y - c.y) * dx);
        // A control of the same row (or column) is not ahead of it.
        if (along < RowTolerance / 2) continue;
        // Straight ahead beats close by at an angle.
        const float score = along + 2 * across;
        if (best == from || score < bestScore) {
            best = e;
            bestScore = score;
        }
    }
    return best;
}

// A control on a row of a scrolling list is scrolled into view.
void ScrollIntoView(const UiElement& e) {
    VerticalList* list = VerticalList::Of(e.gameObject());
    if (!list || list == &e) return;
    const CanvasRect view = list->Rect(), at = e.Rect();
    if (at.bottom > view.bottom) list->ScrollBy(at.bottom - view.bottom + list->padding);
    if (at.top < view.top) list->ScrollBy(at.top - view.top - list->padding);
}

bool PointerMoved() {
    for (const PointerSample& s : Input::pointerSamples())
        if (s.phase != PointerPhase::Up) return true;
    return false;
}

}  // namespace

void Focus::Controls(const Scene& scene, std::vector<UiElement*>& out) {
    TopModal(scene, out);
}

UiElement* Focus::Current() {
    return S().current.Get();
}

bool Focus::RingShown() {
    return S().shown && S().current;
}

std::optional<CanvasRect> Focus::Ring(const Scene& scene) {
    State& s = S();
    if (!s.shown || s.scene != &scene || !s.current || !s.current->isActiveAndEnabled()) return std::nullopt;
    CanvasRect r = s.current->Rect();
    return CanvasRect{r.left - RingGap, r.top - RingGap, r.right + RingGap, r.bottom + RingGap};
}

void Focus::WorldTakesKeys(const Scene* scene) {
    S().world = scene;
}

void Focus::Reset() {
    S() = State{};
}

void Focus::Step(Scene& scene) {
    State& s = S();
    if (s.scene != &scene) {
        s.scene = &scene;
        s.current.Reset();
        s.modal = nullptr;
        s.shown = false;
    }
    if (PointerMoved()) s.shown = false;
    const bool tab = Input::GetKeyDown(Key::Tab), back = Input::GetKeyDown(Key::BackTab);
    const bool up = Input::GetKeyDown(Key::Up), down = Input::GetKeyDown(Key::Down);
    const bool left = Input::GetKeyDown(Key::Left), right = Input::GetKeyDown(Key::Right);
    const bool arrow = up || down || left || right;
    if (!s.shown && !tab && !back && !arrow) return;  // nothing for the focus to do: an idle tick

    static std::vector<UiElement*> controls;
    const UiElement* modal = TopModal(scene, controls);
    const bool worldKeys = s.world == &scene && !modal;
    UiElement* current = s.current.Get();
    // A popup opened or closed, or the focused control went away: the focus starts again on top.
    if (modal != s.modal || !current ||
        std::find(controls.begin(), controls.end(), current) == controls.end()) {
        current = First(modal, controls);
        s.modal = modal;
    }
    s.current = current;
    if (!current) {
        s.shown = false;
        return;
    }
    if (worldKeys && arrow && !tab && !back) {
        s.shown = false;  // the directions go back to the world, which reads them itself
        return;
    }
    if (!s.shown) {
        if (worldKeys && !tab && !back) return;
        s.shown = true;
        for (Key k : {Key::Tab, Key::BackTab, Key::Up, Key::Down, Key::Left, Key::Right})
            Input::ConsumeKeyDown(k);
        ScrollIntoView(*current);
        return;
    }
    if (tab || back) {
        const auto at = std::find(controls.begin(), controls.end(), current) - controls.begin();
        const long n = static_cast<long>(controls.size());
        current = controls[static_cast<size_t>(((at + (tab ? 1 : -1)) % n + n) % n)];
    } else if (arrow) {
        current = Nearest(current, controls, right ? 1.f : left ? -1.f : 0.f, down ? 1.f : up ? -1.f : 0.f);
    }
    for (Key k : {Key::Tab, Key::BackTab, Key::Up, Key::Down, Key::Left, Key::Right})
        Input::ConsumeKeyDown(k);
    s.current = current;
    ScrollIntoView(*current);
    if (!Input::ConsumeKeyDown(Key::Confirm)) return;
    // A copy: the press may close the popup or leave the scene.
    Ref<UiElement> pressed = s.current;
    if (auto* button = dynamic_cast<Button*>(pressed.Get()))
        button->Click();
    else if (auto* toggle = dynamic_cast<Toggle*>(pressed.Get()))
        toggle->Click();
}

}  // namespace engine
