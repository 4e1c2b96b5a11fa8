#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace tumbleton {

// The "GamePlay" scene is built in parts, one per subsystem, in this order: the round's state machine
// first (the countdown's creation needs it), then the board, then the round's clock, score and HUD,
// then the effects and items, then the first visit's guidance.
// Each part adds its objects and wires its references; the parts meet through this context.

class GameManager;

struct GamePlayContext {
    engine::Scene& scene;
    engine::SceneObject* canvas = nullptr;     // the HUD's screen-space canvas, at the screen's centre
    engine::SceneObject* boardGame = nullptr;  // the board's root object (shown and hidden as one)
    engine::SceneObject* sound = nullptr;      // the sound manager's object
    GameManager* gameManager = nullptr;        // the round state machine (made with the frame)
};

// Camera, backgrounds, the HUD's canvas, sound manager and the state machine.
void BuildGamePlayFrame(GamePlayContext& context);
// Tiles, grid, factory, input and connectors.
void BuildGamePlayBoard(GamePlayContext& context);
// Clock, countdown, score, combos, HUD, pause and end-of-round panels.
void BuildGamePlayRound(GamePlayContext& context);
// Animal effects, the item handler and its four items, and the finger trail.
void BuildGamePlayEffects(GamePlayContext& context);
// The first visit's lesson and tips.
void BuildGamePlayGuide(GamePlayContext& context);

}  // namespace tumbleton
