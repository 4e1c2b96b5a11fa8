#include "round/UIController.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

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
#include "round/RoundArt.h"

void UIController::Start() {
    const auto toMenu = [] { LoadingScreen::Load(Scenes::MAIN_MENU); };
    if (resultPopup) resultPopup->onCloseEvent = toMenu;
    if (highScorePopup) highScorePopup->onCloseEvent = toMenu;
}

void UIController::ShowResult(int score, int gold, int exp) {
    if (HUDController::instance) HUDController::instance->gameObject().SetActive(false);
    engine::Log::Debug("Result: score " + std::to_string(score) + ", gold " + std::to_string(gold) +
                       ", exp " + std::to_string(exp));

    isHighScore = Attributes::SetHighScore(score);

    // In play an avatar is always equipped; without a record the popups keep their authored picture
    // (the default farmer) and show no bonus.
    const Avatar* avatar = GameManager::instance ? GameManager::instance->selectedAvatar : nullptr;
    const std::string bonusText = avatar ? avatar->bonus.ToString() : Bonus{}.ToString();

    Attributes::AddGold(gold);

    const std::vector<std::string> content{std::to_string(score), std::to_string(Attributes::GetHighScore()),
                                           std::to_string(gold), std::to_string(exp), bonusText};
    std::vector<engine::Sprite> pictures;
    if (avatar) pictures.push_back(RoundArt::Picture(avatar->sprite));

    // Experience past each level's requirement carries into the next level; what is left stays as the
    // experience within the new level. Summed in 64 bits so a huge round cannot wrap the total.
    std::int64_t total = static_cast<std::int64_t>(Attributes::GetCurrentExp()) + std::max(exp, 0);
    total = std::min<std::int64_t>(total, std::numeric_limits<int>::max());
    const int oldLevel = Attributes::GetCurrentLevel();
    bool gained = false;
    while (Attributes::CheckLevelUp(static_cast<int>(total))) {
        const int requirement = Attributes::TotalExpToLevelUp();
        Attributes::SetLevelUp();
        total -= requirement;
        gained = true;
    }
    Attributes::SetCurrentExp(static_cast<int>(total));

    if (gained) {
        const int levels = Attributes::GetCurrentLevel() - oldLevel;
        if (levels >= 1) Attributes::AddGem(levels);
        if (levelUpPopup) {
            levelUpPopup->Open({std::to_string(Attributes::GetCurrentLevel()), std::to_string(levels)},
                               pictures);
            engine::Ref<UIController> self = this;
            levelUpPopup->onCloseEvent = [self, content, pictures] {
                if (self) self->OpenFinalPopup(content, pictures);
            };
        } else {
            OpenFinalPopup(content, pictures);  // never leave the player without a way out
        }
    } else {
        OpenFinalPopup(content, pictures);
    }

    // The score's report to the ranking (EventController.OnResult) is left out: there is no social ranking
    // yet.

    Attributes::DeleteAvatar(Attributes::selectedAvatar);
    Attributes::DeleteItem(Attributes::selectedItem);
}

void UIController::OpenFinalPopup(const std::vector<std::string>& content,
                                  const std::vector<engine::Sprite>& pictures) {
    const engine::Ref<Popup>& popup = isHighScore ? highScorePopup : resultPopup;
    if (popup)
        popup->Open(content, pictures);
    else
        engine::Log::Debug("Result: no popup to show");
}
