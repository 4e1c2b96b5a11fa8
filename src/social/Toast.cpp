/*
 * Builds the notice on a layer of its own in the shown scene, sized to its wrapped text. Update
 * then ages it each frame, fades the panel and label together, and finally destroys the whole
 * layer. Since the notice is found by searching the scene, no pointer to it is kept between calls.
 */
#include "social/Toast.h"

#include <algorithm>

#include "art/ScreenArt.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace tumbleton {

namespace {
constexpr const char* LayerName = "ToastCanvas";
constexpr int SortingOrder = 40;  // over popups and dialogs
constexpr float Width = 660;
constexpr float FontSize = 30;
constexpr float LineHeight = FontSize * 1.3f;
constexpr size_t LineLength = 34;  // characters that fit a line at that size
constexpr float Y = 380;           // above the menu's navigation bar and the round's board

// The text broken at spaces into lines that fit the notice; a word longer than a line has one of its own.
std::string Wrapped(const std::string& text, int& lines) {
    std::string out, line;
    lines = 0;
    size_t start = 0;
    // The bound includes text.size() so that the last word, which has no space after it, is
    // handled; start then moves past the end and the loop stops.
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        // The 1 is the joining space. With a limit of 34, "Could not open the store page:" is 30
        // characters and "the" brings it to exactly 34, so it fits; "address" would make 42 and
        // starts the next line.
        if (!line.empty() && line.size() + 1 + word.size() > LineLength) {
            out += (lines++ ? "\n" : "") + line;
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        start = end + 1;
    }
    // The last line is still pending after the loop. Empty text adds nothing and leaves lines at
    // 0.
    if (!line.empty()) out += (lines++ ? "\n" : "") + line;
    return out;
}
}  // namespace

void Toast::Show(const std::string& text) {
    engine::Scene* scene = engine::Engine::ShownScene();
    if (!scene) return;
    // The old notice goes with its layer before the new one is built, so two never overlap.
    if (Toast* old = Showing()) scene->Destroy(old->Root());
    engine::SceneObject& layer = ScreenArt::Layer(*scene, LayerName, SortingOrder);
    engine::SceneObject& object = ScreenArt::Element(*scene, "Toast", layer, {0, Y});
    Toast& toast = object.AddComponent<Toast>();
    toast.text_ = text;
    int lines = 0;
    const std::string shown = Wrapped(text, lines);
    // Each line takes 39 units and the padding 40, so two lines give a panel 118 high.
    const float height = LineHeight * static_cast<float>(lines) + 40;
    toast.panel_ = ScreenArt::Panel(object, {Width, height}, engine::Color::Hex(0x3a2412, 0.92f),
                                    engine::Color::Clear(), 0.3f);
    toast.label_ =
        ScreenArt::Text(*scene, "Text", object, {0, 0}, shown, FontSize, ScreenArt::OnArt, Width - 40);
    toast.label_->size.y = height - 16;
}

Toast* Toast::Showing() {
    engine::Scene* scene = engine::Engine::ShownScene();
    return scene ? scene->FindObjectOfType<Toast>() : nullptr;
}

void Toast::Update() {
    age_ += engine::Time::unscaledDeltaTime;
    const float left = Seconds - age_;
    // The clamp holds alpha at 1 until the last half second: at age 3.75, left is 0.25 and alpha
    // 0.5.
    const float alpha = std::clamp(left / FadeSeconds, 0.f, 1.f);
    // The panel starts at 0.92 opacity, so the fade scales that value and does not jump to full.
    if (panel_) panel_->color.a = 0.92f * alpha;
    if (label_) {
        label_->color.a = alpha;
        label_->outlineColor.a = alpha;
    }
    if (left <= 0) scene().Destroy(Root());
}

engine::SceneObject& Toast::Root() const {
    // Climbs to the topmost parent, so destroying the result removes the layer along with the
    // panel and text.
    engine::SceneObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    return *root;
}

}  // namespace tumbleton
