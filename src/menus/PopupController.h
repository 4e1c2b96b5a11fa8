#pragma once
// PopupController: a second older face of the menu's panels, kept for its operations. Each handler
// resets (SetFalseAllPopup: hides load screen, story, login, menu, inventory, shop and gameplay panels,
// in that order; not the settings panel) and then shows its panels. A panel the scene does not author
// is skipped. As with ButtonController, the menu's buttons call MainMenu instead, and the scene hands
// this face its panels by name.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Slot.h"

namespace engine {
class SceneObject;
}

namespace tumbleton {

class PopupController final : public engine::Component {
public:
    static inline engine::Slot<PopupController> instance;

    engine::Ref<engine::SceneObject> loadScreenPopup;
    engine::Ref<engine::SceneObject> storyPopup;
    engine::Ref<engine::SceneObject> loginPopup;
    engine::Ref<engine::SceneObject> menuPopup;
    engine::Ref<engine::SceneObject> settingPopup;
    engine::Ref<engine::SceneObject> iventoryPopup;
    engine::Ref<engine::SceneObject> shopPopup;
    engine::Ref<engine::SceneObject> gamePlayPopup;

    void ActiveLoadScreenPopup();
    void ActiveStorePopup();
    void ActiveLoginPopup();
    void ActiveMenuPopup();
    void ActiveSettingPopup();
    void ActiveIventoryPopup();  // with the menu panel
    void ActiveShopPopup();      // with the menu panel
    void ActiveGamePlayPopup();
    // The result has its own popups (the round's result screen); nothing to switch here.
    void ActiveResultPopup() {}

    void SetFalseAllPopup();
};

}  // namespace tumbleton
