#pragma once
// Installs the engine's per-tick systems (UI dispatch, animation, physics, and drawing when a renderer
// is present) into the frame, once per process. Backends and the test harness call it at start.

namespace engine {

void InstallSystems();

}  // namespace engine
