#include "platform/ui/UiSystem.h"

#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasOrder.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalList.h"

namespace engine {
namespace {

// How far a finger may wander, in canvas units, before a press on a list becomes a scroll instead of a tap.
constexpr float DragSlop = 12;

// The touch in progress. Kept across ticks from the press to the release.
struct Touch {
    Ref<UiElement> pressed;
    bool taken = false;            // the touch began on a UI target
    const Scene* scene = nullptr;  // a new scene starts with the pointer free
    Ref<VerticalList> list;        // the list the press landed on, which a drag scrolls
    Vector2 start, last;
    bool scrolling = false;  // the finger has moved far enough to scroll; it will not tap
};

Touch& CurrentTouch() {
    static Touch touch;
    return touch;
}

void Click(UiElement& element) {
    if (auto* button = dynamic_cast<Button*>(&element))
        button->Click();
    else if (auto* toggle = dynamic_cast<Toggle*>(&element))
        toggle->Click();
}

void LayOutLists(Scene& scene) {
    scene.ForEach<VerticalList>([](VerticalList& list) { list.Layout(); });
}

void FollowDrag(Touch& touch, Vector2 p) {
    if (!touch.list) return;
    if (!touch.scrolling && std::fabs(p.y - touch.start.y) > DragSlop) touch.scrolling = true;
    // Rows follow the finger: moving it up (y falls) scrolls further down the list.
    if (touch.scrolling) touch.list->ScrollBy(touch.last.y - p.y);
    touch.last = p;
}

void TurnWheel(Scene& scene, Vector2 p) {
    const float notches = Input::mouseScrollDelta();
    if (notches == 0) return;
    UiElement* hit = UiSystem::HitTest(scene, p);
    if (VerticalList* list = hit ? VerticalList::Of(hit->gameObject()) : nullptr)
        list->ScrollBy(-notches * list->wheelStep);
}

// Calls fn(element, inherited) for every shown element of the screen-space canvases, bottom-most first.
template <class Fn>
void ForEachShown(const Scene& scene, Fn&& fn) {
    static std::vector<Canvas*> canvases;  // reused: walking the UI every touch must not allocate
    CanvasOrder::Collect(scene, canvases);
    for (Canvas* canvas : canvases) {
        if (canvas->worldSpace) continue;
        CanvasOrder::Walk(*canvas, [&](SceneObject& object, const CanvasOrder::Inherited& from) {
            for (const auto& c : object.components()) {
                auto* e = dynamic_cast<UiElement*>(c.get());
                if (e && e->isActiveAndEnabled()) fn(*e, from);
            }
        });
    }
}

}  // namespace

UiElement* UiSystem::HitTest(const Scene& scene, Vector2 p) {
    UiElement* top = nullptr;
    // Everything walked later is drawn later, so the last hit is the one on top.
    ForEachShown(scene, [&](UiElement& e, const CanvasOrder::Inherited& from) {
        if (from.clipped && !from.clip.Contains(p)) return;
        if (e.raycastTarget && e.Contains(p)) top = &e;
    });
    return top;
}

bool UiSystem::WorldBlocked(const Scene& scene) {
    bool blocked = false;
    ForEachShown(scene,
                 [&](UiElement& e, const CanvasOrder::Inherited&) { blocked = blocked || e.blocksWorld; });
    return blocked;
}

void UiSystem::Reset() {
    CurrentTouch() = Touch{};
    Focus::Reset();
}

void Dialog::AnswerKeys(Scene& scene) {
    const bool confirm = Input::GetKeyDown(Key::Confirm), cancel = Input::GetKeyDown(Key::Escape);
    if (!confirm && !cancel) return;
    Dialog* top = nullptr;
    ForEachShown(scene, [&](UiElement& e, const CanvasOrder::Inherited&) {
        if (auto* dialog = dynamic_cast<Dialog*>(&e)) top = dialog;
    });
    if (!top) return;
    // A copy: the click may close the dialog or leave the scene.
    Ref<Button> button = confirm ? top->defaultButton : top->cancelButton;
    if (!button || !button->isActiveAndEnabled() || !button->interactable) return;
    Input::ConsumeKeyDown(confirm ? Key::Confirm : Key::Escape);
    button->Click();
}

void UiSystem::Dispatch(Scene& scene) {
    // The focused control takes Confirm first; a dialog's default button has it only without a focus.
    Focus::Step(scene);
    Dialog::AnswerKeys(scene);
    Touch& touch = CurrentTouch();
    if (touch.scene != &scene) touch = Touch{{}, false, &scene, {}, {}, {}, false};
    LayOutLists(scene);
    TurnWheel(scene, Input::mousePosition());
    const std::vector<PointerSample>& samples = Input::pointerSamples();
    if (samples.empty()) {
        // A finger held still: the touch stays whoever's it was, and a panel shown meanwhile takes it.
        Input::SetPointerOverUi(touch.taken || (Input::GetMouseButton() && WorldBlocked(scene)));
        return;
    }
    bool blocked = WorldBlocked(scene);
    bool anyOverUi = false;
    for (size_t i = 0; i < samples.size(); ++i) {
        const PointerSample sample = samples[i];  // a copy: a click below may run any game code
        const Vector2 p = sample.position;
        if (sample.phase == PointerPhase::Down) {
            UiElement* hit = HitTest(scene, p);
            touch.pressed = hit;
            touch.taken = hit != nullptr;
            touch.list = hit ? VerticalList::Of(hit->gameObject()) : nullptr;
            touch.start = touch.last = p;
            touch.scrolling = false;
        } else {
            FollowDrag(touch, p);
        }
        const bool over = touch.taken || blocked;
        Input::SetSampleOverUi(i, over);
        anyOverUi = anyOverUi || over;
        if (sample.phase != PointerPhase::Up) continue;
        // Copied out first: a click may load a scene or destroy the control.
        Ref<UiElement> pressed = touch.pressed;
        const bool tap = !touch.scrolling;
        touch.pressed.Reset();
        touch.list.Reset();
        touch.taken = false;
        touch.scrolling = false;
        if (tap && pressed && pressed->Contains(p)) {
            Click(*pressed);
            blocked = WorldBlocked(scene);  // the click may have opened or closed a panel
        }
    }
    Input::SetPointerOverUi(anyOverUi || touch.taken || blocked);
}

void UiSystem::Install() {
    Engine::AddSystem(Engine::Phase::AfterInput, "ui", [](Scene& scene) { Dispatch(scene); });
    // Rows made or moved during the tick are in place before they are drawn.
    Engine::AddSystem(Engine::Phase::AfterRoutines, "ui-layout", LayOutLists);
}

}  // namespace engine
