/*
 * Switches the popup's tabs and starts rounds. Each tab opener hides all three tabs before showing
 * its own, so one is visible at a time. Both play buttons settle the daily farm's state first and
 * then share StartRound.
 */
#include "social/SocialMenu.h"

#include "daily/DailyFarm.h"
#include "menus/LoadingScreen.h"
#include "menus/Panels.h"
#include "menus/Scenes.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "social/AdsAdapter.h"

namespace tumbleton {

void SocialMenu::Start() {
    // The adapter may be absent, so each use checks it; the log lines are written either way.
    if (AdsAdapter::Instance) AdsAdapter::Instance->RequestInterstitial();
    engine::Log::Debug("ad loadedddddddddd  ");
}

void SocialMenu::Open() {
    // The tab is chosen before the popup is activated, so it appears already on the leaderboard.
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
    if (onTabShown) onTabShown(0);
}

void SocialMenu::OpenFriends() {
    DisableAllTabs();
    Panels::Show({&friendsTab});
    if (onTabShown) onTabShown(1);
}

void SocialMenu::OpenDiscussion() {
    DisableAllTabs();
    Panels::Show({&discussionTab});
    if (onTabShown) onTabShown(2);
}

void SocialMenu::DisableAllTabs() {
    Panels::Hide({&topTab, &friendsTab, &discussionTab});
}

void SocialMenu::Play() {
    // Drops any daily farm chosen earlier, so that this round is an ordinary one.
    tumbleton::DailyFarm::Leave();
    StartRound();
}

void SocialMenu::PlayDaily() {
    tumbleton::DailyFarm::Choose(tumbleton::DailyDate::Today());
    StartRound();
}

void SocialMenu::StartRound() {
    // The loaded advert is shown before the next is requested, and both calls come before the
    // scene change.
    if (AdsAdapter::Instance) AdsAdapter::Instance->ShowInterstitial();
    engine::Log::Debug("ad shownnnnnnnnnnn  ");
    if (AdsAdapter::Instance) AdsAdapter::Instance->RequestInterstitial();
    engine::Log::Debug("ad loadedddddddddd  ");
    LoadingScreen::Load(Scenes::GAME_PLAY);
}

}  // namespace tumbleton
