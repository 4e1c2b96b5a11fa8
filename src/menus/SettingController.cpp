/*
 * Ties each toggle to a stored flag through a Switch record. CheckStatus carries flags to the
 * toggles, while Changed carries a toggle's state to its flag and then runs the reaction. The
 * built-in records are made afresh from the toggle fields on each use; added ones stay in added_.
 */
#include "menus/SettingController.h"

#include "menus/Panels.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Toggle.h"
#include "profile/Attributes.h"
#include "sound/SoundManager.h"

namespace tumbleton {

namespace {

int Flag(bool on) {
    return on ? Attributes::IS_ON : Attributes::IS_OFF;
}

void MusicSwitched(bool on) {
    if (!SoundManager::instance) return;
    if (on)
        SoundManager::instance->PlayBGM(BGM::MENU_DAY, BGM::MENU_NIGHT);
    else
        SoundManager::instance->StopAllPlayBGM();
}

void EffectsSwitched(bool on) {
    if (!on && SoundManager::instance) SoundManager::instance->StopAllPlaySFX();
}

}  // namespace

// The order matters: the ChangeValue handlers pick their record by index, from 0 for music to 3
// for notifications.
std::array<SettingController::Switch, 4> SettingController::BuiltIn() const {
    return {{{backgroundMusicToggle, [] { return int(Attributes::backgroundMusic); },
              Attributes::SetBackgroundMusic, MusicSwitched},
             {effectToggle, [] { return int(Attributes::effect); }, Attributes::SetEffect, EffectsSwitched},
             {vibrateToggle, [] { return int(Attributes::vibrate); }, Attributes::SetVibrate, {}},
             {notificationToggle,
              [] { return int(Attributes::notification); },
              Attributes::SetNotification,
              {}}}};
}

void SettingController::AddSwitch(Switch entry) {
    if (!entry.toggle) return;
    // The handler captures its own copy of entry, so it must be bound before the move below
    // empties entry, and growth of added_ cannot affect it.
    entry.toggle->onValueChanged.push_back([entry](bool) { Changed(entry); });
    added_.push_back(std::move(entry));
}

void SettingController::Start() {
    CheckStatus();
}

void SettingController::CheckStatus() {
    auto show = [](const Switch& entry) {
        // Set without notifying, so refreshing the popup neither stores a flag again nor restarts
        // the music.
        if (entry.toggle) entry.toggle->SetIsOnWithoutNotify(entry.flag() == Attributes::IS_ON);
    };
    for (const Switch& entry : BuiltIn()) show(entry);
    for (const Switch& entry : added_) show(entry);
}

void SettingController::Open() {
    // Refreshed before the popup is shown, so flags changed elsewhere since the last opening
    // appear correctly.
    CheckStatus();
    gameObject().SetActive(true);
    Panels::PlayDialogSound();
}

void SettingController::Close() {
    gameObject().SetActive(false);
    if (onCloseAction) onCloseAction();
}

void SettingController::Changed(const Switch& entry) {
    if (!entry.toggle) return;
    entry.store(Flag(entry.toggle->isOn()));
    // The reaction follows the stored flag, as the sound manager does.
    if (entry.reaction) entry.reaction(entry.flag() == Attributes::IS_ON);
}

void SettingController::ChangeValueBackgroundMusic() {
    Changed(BuiltIn()[0]);
}

void SettingController::ChangeValueEffect() {
    Changed(BuiltIn()[1]);
}

void SettingController::ChangeValueVibrate() {
    Changed(BuiltIn()[2]);
}

void SettingController::ChangeValueNotification() {
    Changed(BuiltIn()[3]);
}

}  // namespace tumbleton
