#pragma once
// ShopController: the shop popup of the main menu, with an avatars tab and an items tab. Each tab fills
// its rows the first time it is shown (AvatarController, ItemController); the first showing of the shop
// picks the avatars tab and later showings keep the tab last chosen.
//
// Bound by the scene: the tab buttons to OpenAvatars and OpenItems, the close button to Close.

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class SceneObject;
class VerticalList;
}  // namespace engine

namespace tumbleton {

class ShopController final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> avatarsTab;
    engine::Ref<engine::SceneObject> itemsTab;
    engine::Ref<engine::VerticalList> avatarList;  // scrolled back to the top on every opening
    engine::Ref<engine::VerticalList> itemList;
    // Puts the tab buttons back on the avatars (set by the builder, which holds them); may be empty.
    std::function<void()> selectAvatarsTab;
    std::function<void()> onCloseAction;  // set by the main menu; may be empty

    // Shows the shop (on the avatars tab the first time), then OPEN_DIALOG.
    void Open();
    // Hides the shop, runs onCloseAction, then OPEN_DIALOG.
    void Close();
    void OpenAvatars();
    void OpenItems();

private:
};

}  // namespace tumbleton
