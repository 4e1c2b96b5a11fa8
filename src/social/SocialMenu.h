#pragma once
// SocialMenu: the social popup, the main menu's home. It opens when the menu starts and whenever another
// popup closes, always on its leaderboard tab, and holds the Play button. The three tabs (leaderboard,
// friends, discussion) show and hide here; what they list is built by their own components.
//
// Bound by the scene: the tab buttons to OpenTop, OpenFriends and OpenDiscussion.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class SceneObject;
}

class SocialMenu final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> topTab;
    engine::Ref<engine::SceneObject> friendsTab;
    engine::Ref<engine::SceneObject> discussionTab;

    // OpenTop, show the popup, OPEN_DIALOG.
    void Open();
    void Close();
    void OpenTop();
    void OpenFriends();
    void OpenDiscussion();
    void DisableAllTabs();
};
