#pragma once
// SettingController: the settings popup of the main menu, a column of on/off switches. Each toggle
// mirrors one flag of the player profile: it is shown on exactly when its flag equals 1, and changing it
// stores the flag at once (1 or 0) and runs its reaction. The four switches of the game are built in:
//   music          "background_music"  on: the menu music from its start; off: the music stops
//   sound effects  "effect"            off: the effect sources stop; on: the next effect sounds
//   vibration      "vibrate"           stored only
//   notifications  "notification"      stored only
// Another switch is one AddSwitch call with its toggle, its flag's getter and setter and an optional
// reaction; the popup then shows and stores it like the four.
//
// Bound by the scene: each of the four toggles' change to its ChangeValue handler (AddSwitch binds the
// toggles it is given itself), the close button to Close.

#include <array>
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Toggle;
}

namespace tumbleton {

class SettingController final : public engine::Component {
public:
    engine::Ref<engine::Toggle> backgroundMusicToggle;
    engine::Ref<engine::Toggle> effectToggle;
    engine::Ref<engine::Toggle> vibrateToggle;
    engine::Ref<engine::Toggle> notificationToggle;
    std::function<void()> onCloseAction;  // set by the main menu; may be empty

    // One switch of the popup.
    struct Switch {
        engine::Ref<engine::Toggle> toggle;
        std::function<int()> flag;           // the stored flag (on only when it equals 1)
        std::function<void(int)> store;      // stores 1 or 0
        std::function<void(bool)> reaction;  // after storing; may be empty
    };
    // A further switch: binds the toggle's change to storing its flag and running the reaction, and
    // shows the flag whenever the popup opens.
    void AddSwitch(Switch entry);

    void Start() override;  // CheckStatus

    // Every toggle shows its flag (without running its handler).
    void CheckStatus();
    // CheckStatus, show the popup, OPEN_DIALOG.
    void Open();
    // Hides the popup, then runs onCloseAction.
    void Close();

    void ChangeValueBackgroundMusic();
    void ChangeValueEffect();
    void ChangeValueVibrate();
    void ChangeValueNotification();
    // The login button: there is no account to log in to, so it does nothing.
    void LoginFacebook() {}

private:
    // The four switches of the game, on the four toggles.
    std::array<Switch, 4> BuiltIn() const;
    static void Changed(const Switch& entry);

    std::vector<Switch> added_;
};

}  // namespace tumbleton
