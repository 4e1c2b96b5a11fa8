#include "platform/ui/UiSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Toggle.h"

namespace engine {
namespace {

struct Touch {
    Ref<UiElement> pressed;
    bool taken = false;  // the current touch began on a UI target
};

Touch& CurrentTouch() {
    static Touch touch;
    return touch;
}

const Canvas* CanvasOf(const UiElement& e) {
    for (const SceneObject* o = &e.gameObject(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

}  // namespace

UiElement* UiSystem::HitTest(Scene& scene, float x, float y) {
    UiElement* best = nullptr;
    int bestOrder = 0;
    // Later elements are drawn later (on top) within a canvas; higher canvases are on top of lower ones.
    scene.ForEach<UiElement>([&](UiElement& e) {
        if (!e.raycastTarget || !e.Contains({x, y})) return;
        const Canvas* canvas = CanvasOf(e);
        if (!canvas || canvas->worldSpace || !canvas->isActiveAndEnabled()) return;
        if (!best || canvas->sortingOrder >= bestOrder) {
            best = &e;
            bestOrder = canvas->sortingOrder;
        }
    });
    return best;
}

void UiSystem::Dispatch(Scene& scene) {
    Touch& touch = CurrentTouch();
    const Vector2 p = Input::mousePosition();
    if (Input::GetMouseButtonDown()) {
        UiElement* hit = HitTest(scene, p.x, p.y);
        touch.pressed = Ref<UiElement>(hit);
        touch.taken = hit != nullptr;
    }
    Input::SetPointerOverUi(touch.taken);
    if (Input::GetMouseButtonUp()) {
        if (touch.pressed && touch.pressed->Contains(p)) {
            if (auto* button = dynamic_cast<Button*>(touch.pressed.Get()))
                button->Click();
            else if (auto* toggle = dynamic_cast<Toggle*>(touch.pressed.Get()))
                toggle->Click();
        }
        touch.pressed.Reset();
        touch.taken = false;
    }
}

void UiSystem::Install() {
    Engine::AddSystem(Engine::Phase::AfterInput, "ui", [](Scene& scene) { Dispatch(scene); });
}

}  // namespace engine
