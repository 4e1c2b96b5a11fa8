#include "round/RoundArt.h"

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

void RoundArt::RestartAnimation(engine::SceneObject& object) {
    auto* animator = object.GetComponent<engine::Animator>();
    if (animator && animator->controller && !animator->controller->states.empty())
        animator->Play(animator->controller->states.front().name);
}
