/*
 * Swaps the round's backgrounds by opening one popup and closing others, skipping references that
 * are not set.
 */
#include "round/BackGroundController.h"

#include "platform/core/SceneObject.h"
#include "platform/device/LocalClock.h"
#include "round/BackGroundPopup.h"

namespace tumbleton {

// Leaves ResultBackGround and boardGame as they are, so it does not undo ViewResultBackGround.
void BackGroundController::ViewBackGround() {
    const bool day = engine::LocalClock::IsDay();
    if (DayBackGround) day ? DayBackGround->Open() : DayBackGround->Close();
    if (NightBackGround) day ? NightBackGround->Close() : NightBackGround->Open();
}

void BackGroundController::ViewResultBackGround() {
    if (boardGame) boardGame->SetActive(false);
    if (DayBackGround) DayBackGround->Close();
    if (NightBackGround) NightBackGround->Close();
    if (ResultBackGround) ResultBackGround->Open();
}

}  // namespace tumbleton
