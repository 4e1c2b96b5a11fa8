#include "profile/PersistentState.h"

#include "platform/device/SettingsStore.h"
#include "profile/Attributes.h"
#include "profile/utils/DataManager.h"

void ResetPersistentState() {
    Attributes::ForgetLoadedState();
    Tessel::Utils::DataManager::ForgetInstance();
    engine::SettingsStore::Reload();
}
