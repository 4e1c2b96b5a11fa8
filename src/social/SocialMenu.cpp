#include "social/SocialMenu.h"

#include "menus/Panels.h"
#include "platform/core/SceneObject.h"

void SocialMenu::Open() {
    OpenTop();
    gameObject().SetActive(true);
    Panels::PlayDialogSound();
}

void SocialMenu::Close() {
    gameObject().SetActive(false);
}

void SocialMenu::OpenTop() {
    DisableAllTabs();
    Panels::Show({&topTab});
}

void SocialMenu::OpenFriends() {
    DisableAllTabs();
    Panels::Show({&friendsTab});
}

void SocialMenu::OpenDiscussion() {
    DisableAllTabs();
    Panels::Show({&discussionTab});
}

void SocialMenu::DisableAllTabs() {
    Panels::Hide({&topTab, &friendsTab, &discussionTab});
}
