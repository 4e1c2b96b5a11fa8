#include "board/SpecialBlock.h"

#include "board/BoardSound.h"
#include "platform/core/Scene.h"

void SpecialBlock::SetState(BlockState state) {
    isWakeUp = false;
    isSleep = false;
    switch (state) {
        case BlockState::Normal:
            GiveBackConnector();
            ChangeAnimation(RestingAnimation());
            break;
        case BlockState::Selected:
            ChangeAnimation(BlockAnimationState::WAKEUP);
            PlayBoardSfx(SFX::HENTAI);
            break;
        case BlockState::Destroy:
            PrepareDestroy();
            scene().Destroy(gameObject());
            break;
        case BlockState::Hint: break;
    }
}
