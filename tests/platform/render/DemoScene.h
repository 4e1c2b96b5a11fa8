#pragma once
// A small scene that shows every kind of drawing the renderer does: a sky, a rounded soil board with
// emoji tiles on soft cells, a connector with its soft shadow, a particle trail, outlined and dark text,
// a bordered panel, a time bar at 60 %, a greyed button and a world-space label.

#include <string>

namespace demo {

// Registers the scene under `name` with the engine.
void RegisterDemoScene(const std::string& name);

}  // namespace demo
