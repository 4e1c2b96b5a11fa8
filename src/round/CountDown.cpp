#include "round/CountDown.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "round/RoundState.h"
#include "sound/SoundManager.h"

namespace tumbleton {

namespace {
// The voice of each step; the first step shows its picture in silence.
void PlayStepVoice(int step) {
    if (!SoundManager::instance) return;
    switch (step) {
        case 1:
            SoundManager::instance->PlaySTART_OVER(STARTOVER::COUNT03_START);
            break;
        case 2:
            SoundManager::instance->PlaySTART_OVER(STARTOVER::COUNT02_START);
            break;
        case 3:
            SoundManager::instance->PlaySTART_OVER(STARTOVER::COUNT01_START);
            break;
        case 4:
            SoundManager::instance->PlaySTART_OVER(STARTOVER::START);
            break;
        default:
            break;
    }
}
}  // namespace

void CountDown::Awake() {
    BindEvent("Count", [this] { Count(); });
    RoundState::Set(GameState::STARTGAMEPLAY);
}

void CountDown::Count() {
    // Once the countdown has started play it is gone, whatever else its clip still calls this frame.
    if (gameObject().destroyQueued()) return;
    PlayStepVoice(count);
    if (count >= static_cast<int>(sprites.size())) {
        RoundState::Set(GameState::PLAYING);
        scene().Destroy(gameObject());
        return;
    }
    if (image) image->SetText(sprites[static_cast<size_t>(count)]);
    ++count;
}

}  // namespace tumbleton
