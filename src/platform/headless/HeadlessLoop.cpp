#include "platform/headless/HeadlessLoop.h"

#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/render/Renderer.h"

namespace engine {

void HeadlessLoop::Prepare() {
    Device::SetHeadless(true);
    AudioDevice::UseHeadless();
    Renderer::UseOffscreen();
}

long HeadlessLoop::Run(long frames, bool drawLast) {
    long ran = 0;
    while (ran < frames && !Device::QuitRequested()) {
        // Drawing costs far more than a tick on the software renderer, so only the wanted picture is drawn.
        Engine::SetDrawing(drawLast && ran == frames - 1);
        Engine::Tick();
        ++ran;
    }
    Engine::SetDrawing(false);
    return ran;
}

}  // namespace engine
