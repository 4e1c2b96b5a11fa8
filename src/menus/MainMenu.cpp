#include "menus/MainMenu.h"

#include "menus/ComingSoonController.h"
#include "menus/SettingController.h"
#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "shop/InventoryController.h"
#include "shop/ShopController.h"
#include "social/SocialMenu.h"
#include "sound/SoundManager.h"

namespace tumbleton {

void MainMenu::Start() {
    if (firstTimePlaying) {
        firstTimePlaying = false;
        OnFirstTimePlay();
    } else if (startObject) {
        startObject->SetActive(false);
    }
    // Handles, not this menu: a close action may run after the menu is gone with its scene.
    auto backHome = [social = social] {
        if (social) social->Open();
    };
    if (settings) settings->onCloseAction = backHome;
    if (inventory) inventory->onCloseAction = backHome;
    if (shop) shop->onCloseAction = backHome;
    if (comingSoon) comingSoon->onCloseAction = backHome;
    OpenSocial();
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

void MainMenu::OpenSocial() {
    CloseAll();
    if (social) social->Open();
}

void MainMenu::OpenInventory() {
    CloseAll();
    if (inventory) inventory->Open();
}

void MainMenu::OpenSettings() {
    CloseAll();
    if (settings) settings->Open();
}

void MainMenu::OpenCommingSoom() {
    CloseAll();
    if (comingSoon) comingSoon->Open();
}

void MainMenu::OpenShop() {
    CloseAll();
    if (shop) shop->Open();
}

void MainMenu::CloseAll() {
    if (inventory) inventory->Close();
    if (shop) shop->Close();
    if (settings) settings->Close();
    if (comingSoon) comingSoon->Close();
    if (social) social->Close();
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

}  // namespace tumbleton
