#include "profile/PersistentState.h"

#include "profile/utils/DataManager.h"

void ResetPersistentState() {
    Tessel::Utils::DataManager::ForgetInstance();
}
