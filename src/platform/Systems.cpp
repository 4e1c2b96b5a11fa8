#include "platform/Systems.h"

#include "platform/anim/Animator.h"
#include "platform/physics/Body2D.h"
#include "platform/ui/UiSystem.h"

namespace engine {

void InstallSystems() {
    UiSystem::Install();
    Animator::InstallSystem();
    Body2D::InstallSystem();
}

}  // namespace engine
