#include "profile/PersistentState.h"

#include "platform/device/SettingsStore.h"
#include "profile/utils/DataManager.h"

void ResetPersistentState() {
    Tessel::Utils::DataManager::ForgetInstance();
    engine::SettingsStore::Reload();
}
