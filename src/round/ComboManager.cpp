#include "round/ComboManager.h"

#include "board/Block.h"
#include "board/BoardManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "round/BonusText.h"
#include "round/RoundState.h"
#include "sound/SoundManager.h"

namespace tumbleton {

namespace {
constexpr int ExcitedCombo = 8;    // the clear that takes the run here excites the board
constexpr float ShoutSeconds = 8;  // length of the looping shout of an excited run
constexpr int FirstMultipliedCombo = 6;
}  // namespace

void ComboManager::Count() {
    ++combo;
    if (combo != ExcitedCombo) return;
    if (BoardManager::instance) BoardManager::instance->ChangeAllToExcited();
    if (SoundManager::instance) SoundManager::instance->PlaySFX(SFX::BLOCK_YELL, ShoutSeconds);
    isCombo = true;
}

int ComboManager::GetCombo() const {
    return combo < FirstMultipliedCombo ? 1 : combo - 5;
}

void ComboManager::CheckCombo() {
    // The run's count past the frenzy, and under it the multiplier the combo meter shows, named alike.
    if (isCombo)
        ActiveCombos("Combos x " + std::to_string(combo - ExcitedCombo) + "\n×" + std::to_string(GetCombo()) +
                     " points");
}

void ComboManager::ActiveCombos(const std::string& combosText) {
    startTime = 0;
    // With no path on the board (a clear made by an effect may already have emptied it) the message
    // keeps the label's last place rather than jumping to a made-up one.
    engine::Vector3 where{0, 0, 1};
    bool placed = false;
    if (BoardManager::instance && !BoardManager::instance->path.empty()) {
        if (const auto& last = BoardManager::instance->path.back()) {
            const engine::Vector3 tile = last->gameObject().position();
            where = {tile.x, tile.y, 1};
            placed = true;
        }
    }
    if (!bonusText) return;
    if (!placed) {
        const engine::Vector3 current = bonusText->gameObject().position();
        where = {current.x, current.y, 1};
    }
    bonusText->Open(combosText, where);
}

void ComboManager::Update() {
    if (RoundState::IsPlaying()) startTime += engine::Time::deltaTime;
    if (startTime <= timeCombo) return;
    combo = 1;
    if (isCombo) {
        if (BoardManager::instance) BoardManager::instance->ChangeAllToNormal();
        if (SoundManager::instance) {
            SoundManager::instance->StopLoopSFX();
            SoundManager::instance->PlaySFX(SFX::MISS_COMBO);
        }
    }
    isCombo = false;
}

}  // namespace tumbleton
