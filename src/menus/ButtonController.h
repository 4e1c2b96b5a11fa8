#pragma once
// ButtonController: an older face of the menu's panels, kept for its operations. Its handlers show and
// hide a fixed set of panels by hand; a panel the scene does not author is skipped. Play goes to the
// round directly, without the loading screen. "Reset" (SetAllPopupFalse) hides shop, inventory,
// friends, discussion, menu, login, settings, story, top bar and background, in that order.
//
// The menu's buttons call MainMenu, the one switchboard that keeps one popup open; nothing here keeps
// that rule. The "MainMenu" scene hands this face its panels by name once it is built
// (scenes/mainmenu/MainMenuScene.cpp), so no popup writes itself into it.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Slot.h"

namespace engine {
class SceneObject;
}

namespace tumbleton {

class ButtonController final : public engine::Component {
public:
    static inline engine::Slot<ButtonController> instance;
    // True when the app starts: the loading panel shows only the first time in a run of the app.
    static inline bool CheckLoad = true;

    engine::Ref<engine::SceneObject> avatarPopup;
    engine::Ref<engine::SceneObject> background;
    engine::Ref<engine::SceneObject> closePopup;  // held, never switched
    engine::Ref<engine::SceneObject> discussionPopup;
    engine::Ref<engine::SceneObject> friendPopup;
    engine::Ref<engine::SceneObject> topPopup;
    engine::Ref<engine::SceneObject> highscoreResult;  // held, never switched
    engine::Ref<engine::SceneObject> inventoryPopup;
    engine::Ref<engine::SceneObject> itemPopup;
    engine::Ref<engine::SceneObject> loadingPopup;
    engine::Ref<engine::SceneObject> loginPopup;
    engine::Ref<engine::SceneObject> menuPopup;
    engine::Ref<engine::SceneObject> settingPopup;
    engine::Ref<engine::SceneObject> shopPopup;
    engine::Ref<engine::SceneObject> socialPopup;
    engine::Ref<engine::SceneObject> storyPopup;
    engine::Ref<engine::SceneObject> topbar;

    // The loading panel on the first start of a run when there is one, else the menu and background.
    void Start() override;

    void GoShop();
    void CloseShop();
    void GoIventory();
    void CloseIventory();  // leaves the social panel hidden
    void GoAvatar();
    void GoItem();
    void GoTop();
    void GoFriend();
    void GoDiscussion();
    void GoMenu();
    void GoSettingPopup();
    void CloseSetting();
    // Reset, then "GamePlay" directly.
    void Play();
    void GoStory();
    void GoLogin();
    void ClosePopup();

    void SetAllPopupFalse();
};

}  // namespace tumbleton
