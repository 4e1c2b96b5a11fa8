#include "round/HUDController.h"

#include <limits>
#include <string>

#include "art/ScreenArt.h"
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
    if (Attributes::selectedAvatar != StartScoreAvatarId) return;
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
    if (!ScoreCalculator::instance || currentScore >= ScoreCalculator::instance->GetScore()) return;
    // The counter may stop up to a step above the score; at the top of the range it stops at the top.
    const int room = std::numeric_limits<int>::max() - currentScore;
    currentScore =
        room < ScoreStepPerFrame ? std::numeric_limits<int>::max() : currentScore + ScoreStepPerFrame;
    ShowScore();
}

void HUDController::ShowScore() {
    if (score) score->SetText(std::to_string(currentScore));
}
