#include "social/Toast.h"

#include <algorithm>

#include "art/ScreenArt.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {
constexpr const char* LayerName = "ToastCanvas";
constexpr int SortingOrder = 40;  // over popups and dialogs
constexpr engine::Vector2 Size{660, 120};
constexpr float Y = 380;  // above the menu's navigation bar and the round's board
}  // namespace

void Toast::Show(const std::string& text) {
    engine::Scene* scene = engine::Engine::ShownScene();
    if (!scene) return;
    if (Toast* old = Showing()) scene->Destroy(old->Root());
    engine::SceneObject& layer = ScreenArt::Layer(*scene, LayerName, SortingOrder);
    engine::SceneObject& object = ScreenArt::Element(*scene, "Toast", layer, {0, Y});
    Toast& toast = object.AddComponent<Toast>();
    toast.text_ = text;
    toast.panel_ =
        ScreenArt::Panel(object, Size, engine::Color::Hex(0x3a2412, 0.92f), engine::Color::Clear(), 0.3f);
    toast.label_ = ScreenArt::Text(*scene, "Text", object, {0, 0}, text, 30, ScreenArt::OnArt, Size.x - 40);
    toast.label_->size.y = Size.y - 16;
}

Toast* Toast::Showing() {
    engine::Scene* scene = engine::Engine::ShownScene();
    return scene ? scene->FindObjectOfType<Toast>() : nullptr;
}

void Toast::Update() {
    age_ += engine::Time::unscaledDeltaTime;
    const float left = Seconds - age_;
    const float alpha = std::clamp(left / FadeSeconds, 0.f, 1.f);
    if (panel_) panel_->color.a = 0.92f * alpha;
    if (label_) {
        label_->color.a = alpha;
        label_->outlineColor.a = alpha;
    }
    if (left <= 0) scene().Destroy(Root());
}

engine::SceneObject& Toast::Root() const {
    engine::SceneObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    return *root;
}
