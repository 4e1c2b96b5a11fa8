#include "platform/ui/UiSystem.h"

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasOrder.h"
#include "platform/ui/Toggle.h"

namespace engine {
namespace {

// The touch in progress. Kept across ticks from the press to the release.
struct Touch {
    Ref<UiElement> pressed;
    bool taken = false;            // the touch began on a UI target
    const Scene* scene = nullptr;  // a new scene starts with the pointer free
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

}  // namespace

UiElement* UiSystem::HitTest(const Scene& scene, Vector2 p) {
    static std::vector<Canvas*> canvases;  // reused: hit-testing every press must not allocate
    CanvasOrder::Collect(scene, canvases);
    UiElement* top = nullptr;
    for (Canvas* canvas : canvases) {
        if (canvas->worldSpace) continue;
        // Everything walked later is drawn later, so the last hit is the one on top.
        CanvasOrder::Walk(*canvas, [&](SceneObject& object, bool) {
            for (const auto& c : object.components()) {
                auto* e = dynamic_cast<UiElement*>(c.get());
                if (e && e->raycastTarget && e->isActiveAndEnabled() && e->Contains(p)) top = e;
            }
        });
    }
    return top;
}

void UiSystem::Dispatch(Scene& scene) {
    Touch& touch = CurrentTouch();
    if (touch.scene != &scene) touch = Touch{{}, false, &scene};
    const Vector2 p = Input::mousePosition();
    if (Input::GetMouseButtonDown()) {
        UiElement* hit = HitTest(scene, p);
        touch.pressed = hit;
        touch.taken = hit != nullptr;
    }
    Input::SetPointerOverUi(touch.taken);
    if (Input::GetMouseButtonUp()) {
        // Copied out first: a click may load a scene or destroy the control.
        Ref<UiElement> pressed = touch.pressed;
        touch.pressed.Reset();
        touch.taken = false;
        if (pressed && pressed->Contains(p)) Click(*pressed);
    }
}

void UiSystem::Install() {
    Engine::AddSystem(Engine::Phase::AfterInput, "ui", [](Scene& scene) { Dispatch(scene); });
}

}  // namespace engine
