#include "platform/Systems.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/physics/Body2D.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiSystem.h"

namespace engine {

void InstallSystems() {
    // Each installs itself once by its key, so calling this again (every harness does) adds nothing.
    UiSystem::Install();        // AfterInput: the UI takes its touches before the game reads the pointer
    Animator::InstallSystem();  // AfterRoutines
    Body2D::InstallSystem();    // AfterRoutines, after the poses the animations set
    Renderer::InstallSystem();  // Draw, only while drawing is on
    // AfterInput: M turns all sound off for the run, and on again.
    Engine::AddSystem(Engine::Phase::AfterInput, "mute-key", [](Scene&) {
        if (!Input::ConsumeKeyDown(Key::Mute)) return;
        AudioDevice::SetMuted(!AudioDevice::muted());
        Log::Debug(AudioDevice::muted() ? "Sound: muted" : "Sound: on again");
    });
}

}  // namespace engine
