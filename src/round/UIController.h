#pragma once
// UIController: settles the round at RESULT and shows the figures. This first version hides the HUD,
// logs the three figures and shows them on a plain panel; the full result screen (rewards into the
// profile, level-up, high score, the popups) replaces the body of ShowResult.

#include "platform/core/Component.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

class UIController final : public engine::Component {
public:
    static inline UIController* instance = nullptr;
    engine::Ref<engine::SceneObject> resultPanel;  // shown by ShowResult
    engine::Ref<engine::Label> resultText;         // the three figures

    // Called once per round when the state becomes RESULT.
    void ShowResult(int score, int gold, int exp);

    void Awake() override;
    void OnDestroy() override;
};
