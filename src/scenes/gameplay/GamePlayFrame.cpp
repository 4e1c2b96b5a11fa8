/*
 * Builds the base of the gameplay scene: camera, HUD canvas, backgrounds, sound manager and the
 * round's state machine. Pointers to the canvas, sound object and state machine go into the shared
 * GamePlayContext. BuildGamePlayRound dereferences the canvas and the state machine, so
 * BuildGamePlayFrame has to run before it.
 */
#include "art/ScreenArt.h"
#include "art/Sky.h"
#include "menus/GamePlayControls.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/device/LocalClock.h"
#include "profile/Avatars.h"
#include "profile/Items.h"
#include "round/BackGroundController.h"
#include "round/BackGroundPopup.h"
#include "round/GameManager.h"
#include "scenes/gameplay/GamePlayParts.h"
#include "social/AdsAdapter.h"
#include "social/SocialConfig.h"
#include "sound/SoundManager.h"
#include "sound/SoundManagerFactory.h"

namespace tumbleton {

namespace {
using engine::SceneObject;

// The BackGroundPopup added here is what BuildBackGrounds fetches again with GetComponent to fill
// the controller's three references.
SceneObject& AddBackGround(engine::Scene& scene, SceneObject& root, const char* name,
                           const ScreenArt::SkyLook& look) {
    auto& object = ScreenArt::Sky(scene, &root, name, look, ScreenArt::Place::World);
    object.AddComponent<BackGroundPopup>();
    return object;
}

BackGroundController& BuildBackGrounds(engine::Scene& scene) {
    auto& root = scene.CreateObject("BackGround");
    auto& controller = root.AddComponent<BackGroundController>();
    auto& day = AddBackGround(scene, root, GamePlayControls::DAY_BACKGROUND, ScreenArt::FarmSky(true));
    auto& night = AddBackGround(scene, root, GamePlayControls::NIGHT_BACKGROUND, ScreenArt::FarmSky(false));
    // In place of the board at the end: warm light over the whole screen.
    auto& result = AddBackGround(scene, root, GamePlayControls::RESULT_BACKGROUND,
                                 {Palette::RowFill, Palette::PanelFill});
    // Only the result sky starts hidden; day and night are both left active here.
    result.SetActive(false);
    controller.DayBackGround = day.GetComponent<BackGroundPopup>();
    controller.NightBackGround = night.GetComponent<BackGroundPopup>();
    controller.ResultBackGround = result.GetComponent<BackGroundPopup>();
    return controller;
}
}  // namespace

void BuildGamePlayFrame(GamePlayContext& context) {
    engine::Scene& scene = context.scene;

    // The local clock is read once, at build time, so nightfall during a round does not rerun this
    // choice.
    ScreenArt::Camera(scene, Palette::SkyTop(engine::LocalClock::IsDay()));
    // Order 10 keeps the HUD under the bonus messages (15), the guide (18) and the popups (20).
    context.canvas = &ScreenArt::Layer(scene, "Canvas", 10);

    BackGroundController& backGround = BuildBackGrounds(scene);

    context.sound = &CreateSoundManager(scene).gameObject();

    // The state machine exists before anything that sets a state when it is created (the countdown).
    auto& managerObject = scene.CreateObject("GameManager");
    auto& manager = managerObject.AddComponent<GameManager>();
    manager.avatars = &Avatars::Shared();
    manager.items = &Items::Shared();
    // BuildGamePlayRound later reaches the controller through this reference to hand it the
    // board's root.
    manager.backGround = backGround;
    AdsAdapter::Ensure(scene, SocialConfig::Shared().ads);
    context.gameManager = &manager;
}

}  // namespace tumbleton
