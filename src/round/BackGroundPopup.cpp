/*
 * Shows or hides a background by switching its whole scene object on or off.
 */
#include "round/BackGroundPopup.h"

#include "platform/core/SceneObject.h"

namespace tumbleton {

void BackGroundPopup::Open() {
    gameObject().SetActive(true);
}

void BackGroundPopup::Close() {
    gameObject().SetActive(false);
}

}  // namespace tumbleton
