#pragma once
// The catalogue records of what the profile has equipped and owns. An id that the catalogue lacks (a
// hand-edited or stale save) is not shown as something else: an equipped one falls back to the default
// avatar (13) or item (5), which is equipped again, and an owned one is left out; both with a log line.

#include <vector>

namespace tumbleton {

class Avatar;
class Avatars;
class Item;
class Items;

namespace Equipped {

// nullptr only when the catalogue lacks the default too.
const Avatar* EquippedAvatar(const Avatars& avatars);
const Item* EquippedItem(const Items& items);

// The owned records in purchase order.
std::vector<const Avatar*> OwnedAvatars(const Avatars& avatars);
std::vector<const Item*> OwnedItems(const Items& items);

}  // namespace Equipped

}  // namespace tumbleton
