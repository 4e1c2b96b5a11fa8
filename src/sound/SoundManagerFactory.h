#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace tumbleton {

// What a scene builder calls for every scene that makes sound: an object "SoundManager" with its five
// sources on child objects and its four tables filled with every cue of the sound bank. The first call
// in the process synthesises the bank (a few tens of milliseconds); later scenes share it.
//
//   CreateSoundManager(scene);                 // at the root of the scene being built
//   CreateSoundManager(scene, &uiRoot);        // under an existing object

class SoundManager;

SoundManager& CreateSoundManager(engine::Scene& scene, engine::SceneObject* parent = nullptr);

}  // namespace tumbleton
