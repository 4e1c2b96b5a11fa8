/*
 * Clears the state layer by layer: first the loaded profile, then the stores under it, then the
 * record of failed saves, and the data folder's lock as the last step.
 */
#include "profile/PersistentState.h"

#include "platform/device/DataFolder.h"
#include "platform/device/SaveHealth.h"
#include "platform/device/SettingsStore.h"
#include "profile/Attributes.h"
#include "profile/utils/DataManager.h"
#include "profile/utils/SecureDataManager.h"

namespace tumbleton {

void ResetPersistentState() {
    Attributes::ForgetLoadedState();
    Tessel::Utils::DataManager::ForgetInstance();
    Tessel::Utils::SecureDataManager::ForgetInstance();
    engine::SettingsStore::Reload();
    engine::SaveHealth::Reset();
    engine::DataFolder::Release();
}

}  // namespace tumbleton
