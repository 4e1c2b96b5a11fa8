#include "round/LoadTime.h"

#include <string>

#include "board/BoardManager.h"
#include "effects/ItemEffect.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "round/GameManager.h"
#include "round/HUDController.h"
#include "round/RoundState.h"
#include "round/RoundTally.h"
#include "sound/SoundManager.h"

namespace tumbleton {

namespace {
constexpr float LastSecondsVoiceAt = 7;  // the hurry-up voice
constexpr float ItemUnlockAt = 50;       // the equipped item becomes usable with this much time left
}  // namespace

void LoadTime::Awake() {
    // The count starts at the time of the creating frame, so the first tick comes after about one second
    // of PLAYING time.
    const float d = engine::Time::deltaTime;
    k = d + 1;
    countTime = d;
    timeOver = timePlay;
    time = timePlay;
}

void LoadTime::Update() {
    if (timeText) timeText->SetText(std::to_string(static_cast<int>(timeOver)));
    if (addedLeft_ > 0 && (addedLeft_ -= engine::Time::deltaTime) <= 0 && addedText)
        addedText->gameObject().SetActive(false);
    if (!RoundState::IsPlaying() || GameManager::instance->timeScale <= 0) return;
    gameObject().SetActive(true);
    if (waitsForFirstClear) return;
    countTime += engine::Time::deltaTime;
    // One tick per frame at most: a long frame is caught up over the next frames. Once k has passed
    // time + 1 the round's seconds are spent and the clock never ticks again.
    if (countTime > k && k < time + 1) Tick();
}

void LoadTime::Tick() {
    k += 1;
    if (load) load->fillAmount = engine::Clamp01(load->fillAmount - 1 / timePlay);
    if (timeOver > 0) timeOver -= 1;
    if (timeText) timeText->SetText(std::to_string(static_cast<int>(timeOver)));

    if (timeOver == LastSecondsVoiceAt && SoundManager::instance)
        SoundManager::instance->PlaySTART_OVER(STARTOVER::LAST_7S);
    if (timeOver == ItemUnlockAt) {
        if (viewItem) return;
        if (HUDController::instance) HUDController::instance->LoadItem();
        viewItem = true;
        if (ItemEffect::instance) ItemEffect::instance->LoadItem();
    }
    if (timeOver <= 0) {
        timeOver = 0;
        if (SoundManager::instance) SoundManager::instance->PlaySTART_OVER(STARTOVER::TIME_OVER);
        RoundState::Set(GameState::EFFECT);
        if (BoardManager::instance) BoardManager::instance->AutoEatSpecialBlock();
    }
}

void LoadTime::AddTime(int addTime) {
    RoundTally::SecondsAdded(addTime);
    if (addedText && addTime > 0) {
        addedText->SetText("+" + std::to_string(addTime) + " s");
        addedText->gameObject().SetActive(true);
        addedLeft_ = AddedShownSeconds;
    }
    if (load) load->fillAmount = engine::Clamp01(load->fillAmount + addTime / timePlay);
    timeOver += addTime;
    time += addTime;
    if (timeOver > LastSecondsVoiceAt && SoundManager::instance)
        SoundManager::instance->StopPlaySTART_OVER(STARTOVER::LAST_7S);
    if (timeOver >= timePlay) timePlay = timeOver;
}

}  // namespace tumbleton
