#pragma once

namespace tumbleton {

// The authored content: one builder per scene, registered with the engine by name.

// Registers every scene of the game ("Story", "Login", "Loading", "MainMenu", "GamePlay").
void RegisterScenes();

// Individual builders, registered by RegisterScenes.
void RegisterStoryScene();
void RegisterLoginScene();
void RegisterLoadingScene();
void RegisterMainMenuScene();
void RegisterGamePlayScene();

}  // namespace tumbleton
