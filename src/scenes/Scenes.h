#pragma once
// The authored content: one builder per scene, registered with the engine by name.

// Registers every scene of the game ("Story", "Login", "Loading", "MainMenu", "GamePlay" as they exist).
void RegisterScenes();

// Individual builders, registered by RegisterScenes.
void RegisterGamePlayScene();
