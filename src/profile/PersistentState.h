#pragma once

namespace tumbleton {

// Forgets every loaded in-memory copy of persistent state: the player profile, the plain and the
// enciphered data store, the settings store, whether saving has failed, and the data folder's lock. The
// next use of each reads the current data folder again, as after an app restart. For the test harness
// (between tests, and to simulate a restart) and for the start of a run, which reads its own folder.

void ResetPersistentState();

}  // namespace tumbleton
