#include "round/BonusText.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "round/RoundArt.h"

namespace tumbleton {

void BonusText::Awake() {
    if (!content) content = GetComponent<engine::Label>();
    BindEvent("FinishText", [this] { FinishText(); });
}

void BonusText::Open(const std::string& message, engine::Vector3 position) {
    // Switching the object off and on again restarts its show animation from the beginning.
    gameObject().SetActive(false);
    // With keepWithinX at 2, an x of 3.1 becomes 2 and -3.1 becomes -2.
    if (keepWithinX > 0) position.x = std::clamp(position.x, -keepWithinX, keepWithinX);
    gameObject().SetPosition(position);
    if (content) content->SetText(message);
    gameObject().SetActive(true);
    RoundArt::RestartAnimation(gameObject());
}

void BonusText::FinishText() {
    gameObject().SetActive(false);
}

}  // namespace tumbleton
