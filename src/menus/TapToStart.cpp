/*
 * Turns a tap on the title into a scene change.
 */
#include "menus/TapToStart.h"

#include "menus/LoadingScreen.h"
#include "menus/Scenes.h"

void TapToStart::Tap() {
    LoadingScreen::Load(Scenes::MAIN_MENU);
}
