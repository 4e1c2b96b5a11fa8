#pragma once
// AvatarController: fills the shop's avatars tab when the tab is first shown, one row per catalogue
// avatar in catalogue order, all but the last record (the default avatar, which is never sold). Without
// a catalogue the tab stays empty.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace engine {
class SceneObject;
}

namespace tumbleton {

class Avatars;

class AvatarController final : public engine::Component {
public:
    const Avatars* avatars = nullptr;                   // the shared catalogue
    engine::Ref<engine::SceneObject> avatarsContainer;  // the rows go under it
    engine::Template avatarItem;                        // a row; carries a ShopAvatarEntry

    void Start() override;
};

}  // namespace tumbleton
