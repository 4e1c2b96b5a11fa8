// The profile layer's run-wide state: the player profile and the two data stores, each loaded once per
// process on first use. Linked into every test program of the profile layer and above.

#include "harness/RunWideState.h"
#include "profile/PersistentState.h"
#include "profile/utils/SecureDataManager.h"

namespace tumbleton {

namespace {

[[maybe_unused]] const bool registered = harness::RunWideState::Add("profile", [] {
    ResetPersistentState();
    Tessel::Utils::SecureDataManager::SetSecurityKey(std::nullopt);
});

}  // namespace

}  // namespace tumbleton
