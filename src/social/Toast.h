#pragma once
// Toast: a short notice to the player at the bottom of the screen (where a shared picture went, what the
// clipboard now holds). It shows over everything for a few seconds and fades; a new notice replaces the
// one showing. It belongs to the scene it is shown in and goes with it.
//
//   Toast::Show("Picture saved to ~/Pictures/Tumbleton 2026-12-24 12-31-04.png");

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace tumbleton {

class Toast final : public engine::Component {
public:
    static constexpr float Seconds = 4.f;  // on screen, the fade included
    static constexpr float FadeSeconds = 0.5f;

    // Shows `text` in the scene the player sees; nothing without a scene.
    static void Show(const std::string& text);
    // The notice showing, or nullptr.
    static Toast* Showing();

    const std::string& text() const { return text_; }

    // Counts unscaled time (the round's time scale must not hold a notice) and fades at the end.
    void Update() override;

private:
    std::string text_;
    float age_ = 0;
    engine::Ref<engine::Image> panel_;
    engine::Ref<engine::Label> label_;
    // The notice's layer, which goes with it.
    engine::SceneObject& Root() const;
};

}  // namespace tumbleton
