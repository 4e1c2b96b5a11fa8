#pragma once
// SocialMenu: the social popup, the main menu's home. It opens when the menu starts and whenever another
// popup closes, always on its leaderboard tab, and holds the Play button. Its three tabs (leaderboard,
// friends, discussion) show and hide here; what they list is built by their own components
// (TopController, FriendController). Play shows the interstitial that has loaded, if one has, asks for
// the next and goes to the round through the loading screen; it does not wait for the advertisement.
//
// Bound by the scene: the tab buttons to OpenTop, OpenFriends and OpenDiscussion, the Play button to Play.

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace tumbleton {

class SocialMenu final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> topTab;
    engine::Ref<engine::SceneObject> friendsTab;
    engine::Ref<engine::SceneObject> discussionTab;
    // Marks the tab shown (0 leaderboard, 1 friends, 2 discussion) on the scene's tab row; may be empty.
    std::function<void(int)> onTabShown;

    // Asks for the first interstitial of the menu ("ad loadedddddddddd  ").
    void Start() override;

    // OpenTop, show the popup, OPEN_DIALOG.
    void Open();
    void Close();
    void OpenTop();
    void OpenFriends();
    void OpenDiscussion();
    void DisableAllTabs();
    // The interstitial ("ad shownnnnnnnnnnn  "), the next one asked for ("ad loadedddddddddd  "), then
    // "GamePlay" through the loading screen.
    void Play();
    // The daily farm: today's board, the same for every player, without avatar or item; then as Play.
    void PlayDaily();

private:
    void StartRound();
};

}  // namespace tumbleton
