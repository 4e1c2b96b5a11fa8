#pragma once
// Installs the engine's per-tick systems into the frame, once per process: the UI dispatch (after
// input), the animation and physics steps (after routines) and the draw system (draw phase, which runs
// only while Engine::SetDrawing is on). Backends and the test harness call it at start.

namespace engine {

void InstallSystems();

}  // namespace engine
