/*
 * Keeps the intro's step in i and the picture flags, which each press changes and then copies to
 * the animator. Start either begins this sequence or leaves by the same Skip that the scene's
 * control uses.
 */
#include "menus/GameIntro.h"

#include "menus/LoadingScreen.h"
#include "menus/Scenes.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "profile/Attributes.h"
#include "sound/SoundManager.h"

namespace tumbleton {

void GameIntro::Start() {
    // Start rather than Awake: the sound manager takes its slot when it wakes, and the order is not ours.
    if (SoundManager::instance) SoundManager::instance->PlaySFX(SFX::STORY);
    if (Attributes::IsPlayed()) {
        PutAwayUnderTheCover();
        Skip();
        return;
    }
    // Must come after the IsPlayed test, or a first start would pass for a returning player's.
    Attributes::SetPlayed();
    if (blackScreen) blackScreen->SetActive(false);
}

void GameIntro::PressedButton() {
    switch (i) {
        case 2:
            isPic2 = true;
            break;
        case 3:
            isPic2 = false;
            isPic3 = true;
            break;
        case 4:
            isPic3 = false;
            isPic4 = true;
            break;
        case 5:
            isPic4 = false;
            isPic5 = true;
            break;
        default:
            LoadingScreen::Load(Scenes::LOGIN);
            break;
    }
    // Stops at 6, which has no case: from 2, four presses show pictures 2 to 5, and the fifth
    // finds 6 and loads the login scene.
    if (i < 6) ++i;
    WriteFlags();
}

void GameIntro::Skip() {
    LoadingScreen::Load(Scenes::MAIN_MENU);
}

void GameIntro::PutAwayUnderTheCover() {
    if (!blackScreen || !blackScreen->parent()) return;
    // The cover is itself one of these children, so it goes too.
    for (engine::SceneObject* shown : blackScreen->parent()->children()) shown->SetActive(false);
}

// Without an animator the steps still advance, so the intro can still be left.
void GameIntro::WriteFlags() {
    if (!anim) return;
    anim->SetBool("isPic2", isPic2);
    anim->SetBool("isPic3", isPic3);
    anim->SetBool("isPic4", isPic4);
    anim->SetBool("isPic5", isPic5);
}

}  // namespace tumbleton
