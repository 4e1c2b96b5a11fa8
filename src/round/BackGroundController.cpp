#include "round/BackGroundController.h"

#include "platform/core/SceneObject.h"
#include "platform/device/LocalClock.h"
#include "round/BackGroundPopup.h"

namespace {
constexpr int FirstDayHour = 7;
constexpr int LastDayHour = 18;
}  // namespace

bool BackGroundController::IsDayHour(int hour) {
    return hour >= FirstDayHour && hour <= LastDayHour;
}

void BackGroundController::ViewBackGround() {
    const bool day = IsDayHour(engine::LocalClock::Hour());
    if (DayBackGround) day ? DayBackGround->Open() : DayBackGround->Close();
    if (NightBackGround) day ? NightBackGround->Close() : NightBackGround->Open();
}

void BackGroundController::ViewResultBackGround() {
    if (boardGame) boardGame->SetActive(false);
    if (DayBackGround) DayBackGround->Close();
    if (NightBackGround) NightBackGround->Close();
    if (ResultBackGround) ResultBackGround->Open();
}
