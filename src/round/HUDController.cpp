#include "round/HUDController.h"

#include <string>

#include "art/ScreenArt.h"
#include "daily/DailyFarm.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "profile/Attributes.h"
#include "profile/Avatar.h"
#include "profile/Item.h"
#include "profile/Strings.h"
#include "round/FirstVisitGuide.h"
#include "round/GameManager.h"
#include "round/RoundArt.h"
#include "round/ScoreCalculator.h"

namespace tumbleton {

namespace {
constexpr int ScoreStepPerFrame = 500;
}  // namespace

void HUDController::Start() {
    LoadAvatar();
    if (itemPopup) itemPopup->SetActive(false);
    StartCountScore();
}

void HUDController::LoadAvatar() {
    const Avatar* record = GameManager::instance ? GameManager::instance->selectedAvatar : nullptr;
    if (record && !record->sprite.empty() && avatar)
        avatar->sprite = ScreenArt::PictureSprite(record->sprite);
}

void HUDController::StartCountScore() {
    // This avatar's start score is set on the board's first filling; the counter starts there instead of
    // climbing through it.
    if (tumbleton::DailyFarm::RoundAvatar() != StartScoreAvatarId) return;
    currentScore = AvatarStartScore;
    ShowScore();
}

void HUDController::LoadItem() {
    const Item* record = GameManager::instance ? GameManager::instance->selectedItem : nullptr;
    // The default basket has no power: a panel about it for the last 50 s would promise something.
    if (!record || record->id == 0 || record->id == Strings::DEFAULT_ITEM) {
        if (itemPopup) itemPopup->SetActive(false);
        return;
    }
    if (item) item->sprite = ScreenArt::PictureSprite(record->sprite);
    if (itemDescription)
        itemDescription->SetText(RoundArt::WrapWords(record->description, descriptionLineLength));
    if (itemPopup) itemPopup->SetActive(true);
    if (FirstVisitGuide::instance) FirstVisitGuide::instance->ShowItemTip(*record);
}

void HUDController::Update() {
    if (!ScoreCalculator::instance) return;
    const int target = ScoreCalculator::instance->GetScore();
    if (currentScore >= target) return;
    // The counter climbs a step a frame and stops at the score itself: with tiles worth tens of points a
    // counter that stopped a step above would show 500 for a first clear of 120.
    currentScore = target - currentScore < ScoreStepPerFrame ? target : currentScore + ScoreStepPerFrame;
    ShowScore();
}

void HUDController::ShowScore() {
    if (score) score->SetText(std::to_string(currentScore));
}

}  // namespace tumbleton
