#pragma once
// Button: calls its bindings when pressed and released over it. A button that is not interactable
// takes the press (nothing under it is touched) but calls nothing and is drawn greyed.
// The UI system reads the pointer before the game's components do, each tick.

#include <functional>
#include <vector>

#include "platform/ui/UiElement.h"

namespace engine {

class Button final : public UiElement {
public:
    Button() { raycastTarget = true; }
    bool interactable = true;
    std::vector<std::function<void()>> onClick;

    void AddListener(std::function<void()> fn) { onClick.push_back(std::move(fn)); }
    // Runs the bindings as a tap would (the harness taps controls by name).
    void Click();
};

}  // namespace engine
