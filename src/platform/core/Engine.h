#pragma once
// The engine: the loaded scene, the scene registry and the frame tick. One tick runs, in order:
//   poll input -> Start of new components -> Update of every active component (creation order)
//   -> routines waiting for the next frame or for time -> animation and physics steps and their events
//   -> draw (only when someone asked for a picture) -> routines waiting for the end of the frame
//   -> deferred destroys -> asynchronous load step -> pending scene switch.
// Backends call Tick() 60 times per game second; nothing else advances game time.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Scene.h"

namespace engine {

// A scene load in progress. progress runs from 0 to 1 over a few ticks; isDone flips with it reaching 1,
// and the switch to the new scene happens at the end of that tick.
struct AsyncOperation {
    std::string sceneName;
    float progress = 0;
    bool isDone = false;
};

class Engine final {
public:
    using SceneBuilder = std::function<void(Scene&)>;
    using System = std::function<void(Scene&)>;
    enum class Phase {
        AfterInput,     // UI event dispatch
        AfterRoutines,  // animation and physics steps
        Draw,           // render the frame
    };

    // Scenes by name.
    static void RegisterScene(std::string name, SceneBuilder builder);
    static bool HasScene(std::string_view name);
    // Work that an asynchronous load of `scene` does a step per tick before switching (warming caches).
    static void AddPreloadStep(std::string scene, std::function<void()> step);

    // Replaces the current scene at the end of this tick (at once when no scene is loaded yet).
    static void LoadScene(std::string name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name);
    static Scene* ActiveScene();
    static const std::string& PendingScene();

    static void Tick();

    // A cover: a screen of its own laid over the game while something outside the game has the screen,
    // as a full-screen advertisement has on a phone. While a cover is up the game stands still, as an app
    // sent to the background does: its scene gets no tick, game time does not pass and no scene switch
    // happens; the cover's scene takes the input, runs its components and its UI, and is what is drawn.
    //   Engine::RaiseCover("Advert", [](Scene& cover) { ... a canvas with a close button ... });
    //   Engine::LowerCover();   // from the close button: the game goes on from the next tick
    // Raising replaces a cover that is up. The cover is made at once, and drawn from the tick it is
    // raised in; it goes at the end of the tick it is lowered in.
    static Scene& RaiseCover(std::string name, SceneBuilder builder);
    static void LowerCover();
    static Scene* Cover();
    // What the player sees: the cover while one is up, else the active scene.
    static Scene* ShownScene();

    // Called after every scene switch, once the new scene is built (the bot and tools add objects here).
    static void AddSceneLoadedHook(std::string key, std::function<void(Scene&)> hook);

    // Adds a per-tick system once: a second call with the same key does nothing.
    static void AddSystem(Phase phase, std::string key, System system);
    static bool HasSystem(std::string_view key);
    // The draw phase runs only while drawing is wanted (always in a window; headless only for a picture).
    static void SetDrawing(bool on);
    static bool drawing();

    // Ends the loaded scene and forgets all state: scenes and systems stay registered unless
    // `everything` is set. Tests use it between cases.
    static void Shutdown(bool everything = false);
};

}  // namespace engine
