/*
 * Switches the menu's panels by showing and hiding fixed sets of them. Handlers for a whole view
 * first reset through SetAllPopupFalse and then show their set, so the reset must come first or it
 * would hide what was just shown. The handlers for avatar, item, top, friend and discussion only
 * swap panels within a view and leave the rest as it is.
 */
#include "menus/ButtonController.h"

#include "menus/Panels.h"
#include "menus/Scenes.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace tumbleton {

using Panels::Hide;
using Panels::Show;

void ButtonController::Start() {
    // CheckLoad is static, so it outlives the scene and a later Start shows the menu. Without a
    // loading panel it stays true, and a later scene that has one still shows it.
    if (loadingPopup && CheckLoad) {
        loadingPopup->SetActive(true);
        CheckLoad = false;
    } else {
        Show({&menuPopup, &background});
    }
}

// The avatar, item, top, social and loading panels are not in this list and keep their state
// through a reset.
void ButtonController::SetAllPopupFalse() {
    Hide({&shopPopup, &inventoryPopup, &friendPopup, &discussionPopup, &menuPopup, &loginPopup, &settingPopup,
          &storyPopup, &topbar, &background});
}

void ButtonController::GoShop() {
    SetAllPopupFalse();
    Show({&background, &menuPopup, &topbar, &shopPopup});
}

void ButtonController::CloseShop() {
    SetAllPopupFalse();
    Hide({&shopPopup});
    Show({&menuPopup, &background, &topbar, &socialPopup});
}

void ButtonController::GoIventory() {
    SetAllPopupFalse();
    Show({&background, &menuPopup, &topbar, &inventoryPopup});
}

void ButtonController::CloseIventory() {
    SetAllPopupFalse();
    Hide({&inventoryPopup});
    Show({&menuPopup, &background, &topbar});
}

void ButtonController::GoAvatar() {
    Hide({&itemPopup});
    Show({&avatarPopup});
}

void ButtonController::GoItem() {
    Hide({&avatarPopup});
    Show({&itemPopup});
}

// Top, friend and discussion are alternatives: each of their handlers shows one and hides the
// other two.
void ButtonController::GoTop() {
    Hide({&friendPopup, &discussionPopup});
    Show({&topPopup});
}

void ButtonController::GoFriend() {
    Show({&friendPopup});
    Hide({&discussionPopup, &topPopup});
}

void ButtonController::GoDiscussion() {
    Hide({&friendPopup});
    Show({&discussionPopup});
    Hide({&topPopup});
}

void ButtonController::GoMenu() {
    SetAllPopupFalse();
    Show({&menuPopup, &background, &topbar, &socialPopup});
}

void ButtonController::GoSettingPopup() {
    SetAllPopupFalse();
    Show({&background, &topbar, &settingPopup, &menuPopup});
}

void ButtonController::CloseSetting() {
    SetAllPopupFalse();
    Show({&menuPopup, &background, &topbar, &socialPopup});
}

void ButtonController::Play() {
    SetAllPopupFalse();
    engine::Engine::LoadScene(Scenes::GAME_PLAY);
}

// The story shows alone, without menu, background or top bar, as the login does; ClosePopup or
// GoMenu brings those back.
void ButtonController::GoStory() {
    SetAllPopupFalse();
    Show({&storyPopup});
}

void ButtonController::GoLogin() {
    SetAllPopupFalse();
    Show({&loginPopup});
}

void ButtonController::ClosePopup() {
    SetAllPopupFalse();
    Show({&menuPopup, &socialPopup, &topbar, &background});
}

}  // namespace tumbleton
