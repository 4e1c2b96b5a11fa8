#include "menus/MainMenu.h"

#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "sound/SoundManager.h"

void MainMenu::Start() {
    if (firstTimePlaying) {
        firstTimePlaying = false;
        OnFirstTimePlay();
    } else if (startObject) {
        startObject->SetActive(false);
    }
    if (SoundManager::instance) SoundManager::instance->PlayBGM(BGM::MENU_DAY, BGM::MENU_NIGHT);
}

void MainMenu::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::Escape)) return;
    // A first press comes back to the overlay, a second asks to leave; the overlay stays under the dialog.
    // Without an authored overlay the first press asks at once, so the game can always be left.
    if (!startObject || startObject->activeSelf()) {
        if (exitConfirmDialog) exitConfirmDialog->SetActive(true);
    } else {
        OnFirstTimePlay();
    }
}

void MainMenu::HideSplash() {
    if (startObject) startObject->SetActive(false);
}

void MainMenu::OnFirstTimePlay() {
    if (startObject) startObject->SetActive(true);
}

void MainMenu::PlayButtonFX() {
    if (SoundManager::instance) SoundManager::instance->PlaySFX(SFX::CLICK_BUTTON);
}
