#include "round/UIController.h"

#include <string>

#include "art/ScreenArt.h"
#include "menus/LoadingScreen.h"
#include "menus/Popup.h"
#include "menus/Scenes.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "profile/Attributes.h"
#include "profile/Avatar.h"
#include "profile/Bonus.h"
#include "round/GameManager.h"
#include "round/HUDController.h"

void UIController::Start() {
    const auto toMenu = [] { LoadingScreen::Load(Scenes::MAIN_MENU); };
    if (resultPopup) resultPopup->onCloseEvent = toMenu;
    if (highScorePopup) highScorePopup->onCloseEvent = toMenu;
}

void UIController::ShowResult(int score, int gold, int exp) {
    if (HUDController::instance) HUDController::instance->gameObject().SetActive(false);
    engine::Log::Debug("Result: score " + std::to_string(score) + ", gold " + std::to_string(gold) +
                       ", exp " + std::to_string(exp));

    // The profile is settled in one step before any popup opens, so closing them changes nothing more.
    const Attributes::RoundSettlement settled = Attributes::SettleRound(score, gold, exp);
    isHighScore = settled.isHighScore;

    // In play an avatar is always equipped; without a record the popups keep their authored picture
    // (the default farmer) and show no bonus.
    const Avatar* avatar = GameManager::instance ? GameManager::instance->selectedAvatar : nullptr;
    const std::string bonusText = avatar ? avatar->bonus.ToString() : Bonus{}.ToString();

    const std::vector<std::string> content{std::to_string(score), std::to_string(Attributes::GetHighScore()),
                                           std::to_string(gold), std::to_string(exp), bonusText};
    std::vector<engine::Sprite> pictures;
    if (avatar) pictures.push_back(ScreenArt::PictureSprite(avatar->sprite));

    if (settled.levelsGained > 0 && levelUpPopup) {
        levelUpPopup->Open(
            {std::to_string(Attributes::GetCurrentLevel()), std::to_string(settled.levelsGained)}, pictures);
        engine::Ref<UIController> self = this;
        levelUpPopup->onCloseEvent = [self, content, pictures] {
            if (self) self->OpenFinalPopup(content, pictures);
        };
    } else {
        OpenFinalPopup(content, pictures);  // never leave the player without a way out
    }

    // The score's report to the ranking (EventController.OnResult) is left out: there is no social ranking
    // yet.
}

void UIController::OpenFinalPopup(const std::vector<std::string>& content,
                                  const std::vector<engine::Sprite>& pictures) {
    const engine::Ref<Popup>& popup = isHighScore ? highScorePopup : resultPopup;
    if (popup)
        popup->Open(content, pictures);
    else
        engine::Log::Debug("Result: no popup to show");
}
