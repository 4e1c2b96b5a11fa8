#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "round/GameManager.h"
#include "scenes/gameplay/GamePlayParts.h"

void BuildGamePlayFrame(GamePlayContext& context) {
    engine::Scene& scene = context.scene;

    auto& camera = scene.CreateObject("Main Camera");
    camera.localPosition = {0, 0, -10};
    camera.AddComponent<engine::Camera>();
    context.camera = &camera;

    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>().sortingOrder = 10;
    context.canvas = &canvas;

    // The state machine exists before anything that sets a state when it is created (the countdown).
    scene.CreateObject("GameManager").AddComponent<GameManager>();
}
