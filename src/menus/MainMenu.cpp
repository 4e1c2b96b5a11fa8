#include "menus/MainMenu.h"

#include <string>
#include <utility>

#include "menus/MainMenuControls.h"
#include "menus/Panels.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "sound/SoundManager.h"

namespace tumbleton {

void MainMenu::Register(MenuPopup popup) {
    if (Find(popup.name) || (popup.home && Home())) {
        engine::Log::Debug(std::string("the menu already has a popup named ") + popup.name);
        return;
    }
    if (popup.panel) popup.panel->SetActive(false);
    popups_.push_back(std::move(popup));
}

void MainMenu::Open(std::string_view name) {
    const MenuPopup* popup = Find(name);
    if (!popup) {
        engine::Log::Debug("the menu has no popup named " + std::string(name));
        return;
    }
    CloseAll();
    OpenOnly(*popup);
}

void MainMenu::Close(std::string_view name) {
    const MenuPopup* popup = Find(name);
    if (popup && Shows(*popup)) FullClose(*popup);
}

std::string_view MainMenu::Showing() const {
    // The home last: while another popup opens over it (inside a close action), that one is what shows.
    for (const MenuPopup& popup : popups_)
        if (!popup.home && Shows(popup)) return popup.name;
    const MenuPopup* home = Home();
    return home && Shows(*home) ? home->name : "";
}

bool MainMenu::IsOpen(std::string_view name) const {
    const MenuPopup* popup = Find(name);
    return popup && Shows(*popup);
}

std::vector<std::string_view> MainMenu::PopupNames() const {
    std::vector<std::string_view> names;
    for (const MenuPopup& popup : popups_) names.emplace_back(popup.name);
    return names;
}

void MainMenu::Start() {
    if (firstTimePlaying) {
        firstTimePlaying = false;
        OnFirstTimePlay();
    } else if (startObject) {
        startObject->SetActive(false);
    }
    // The menu's handle, not the menu: a close action may run after the menu is gone with its scene.
    auto backHome = [menu = engine::Ref<MainMenu>(this)] {
        if (menu) menu->GoHome();
    };
    for (const MenuPopup& popup : popups_)
        if (!popup.home && popup.setCloseAction) popup.setCloseAction(backHome);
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
    Open(MainMenuControls::SOCIAL_POPUP);
}

void MainMenu::OpenInventory() {
    Open(MainMenuControls::INVENTORY_POPUP);
}

void MainMenu::OpenSettings() {
    Open(MainMenuControls::SETTING_POPUP);
}

void MainMenu::OpenCommingSoom() {
    Open(MainMenuControls::COMING_SOON);
}

void MainMenu::OpenShop() {
    Open(MainMenuControls::SHOP_POPUP);
}

void MainMenu::CloseAll() {
    // By index: a close action may open the home, but nothing registers while the menu runs.
    for (const MenuPopup& popup : popups_)
        if (!popup.home && (popup.setCloseAction || Shows(popup))) FullClose(popup);
    if (const MenuPopup* home = Home()) FullClose(*home);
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

const MenuPopup* MainMenu::Find(std::string_view name) const {
    for (const MenuPopup& popup : popups_)
        if (name == popup.name) return &popup;
    return nullptr;
}

const MenuPopup* MainMenu::Home() const {
    for (const MenuPopup& popup : popups_)
        if (popup.home) return &popup;
    return nullptr;
}

bool MainMenu::Shows(const MenuPopup& popup) {
    return popup.panel && popup.panel->activeSelf();
}

void MainMenu::FullClose(const MenuPopup& popup) {
    if (popup.close) {
        popup.close();
    } else if (popup.panel) {
        popup.panel->SetActive(false);
    }
    // A popup with a close action of its own has just run it.
    if (!popup.home && !popup.setCloseAction) GoHome();
}

void MainMenu::OpenOnly(const MenuPopup& popup) {
    if (popup.open) {
        popup.open();
    } else if (popup.panel) {
        popup.panel->SetActive(true);
        Panels::PlayDialogSound();
    }
}

void MainMenu::GoHome() {
    if (const MenuPopup* home = Home()) OpenOnly(*home);
}

}  // namespace tumbleton
