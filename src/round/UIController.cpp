#include "round/UIController.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "round/HUDController.h"

void UIController::Awake() {
    instance = this;
}

void UIController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UIController::ShowResult(int score, int gold, int exp) {
    if (HUDController::instance) HUDController::instance->gameObject().SetActive(false);
    engine::Log::Debug("Result: score " + std::to_string(score) + ", gold " + std::to_string(gold) +
                       ", exp " + std::to_string(exp));
    if (resultText)
        resultText->SetText("Score " + std::to_string(score) + "\nGold +" + std::to_string(gold) + "\nExp +" +
                            std::to_string(exp));
    if (resultPanel) resultPanel->SetActive(true);
}
