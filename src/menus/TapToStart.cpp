/*
 * Leaves the title by giving the loading screen its destination.
 */
#include "menus/TapToStart.h"

#include "menus/LoadingScreen.h"
#include "menus/Scenes.h"

namespace tumbleton {

void TapToStart::Tap() {
    LoadingScreen::Load(Scenes::MAIN_MENU);
}

}  // namespace tumbleton
