/*
 * Resolves the stored avatar and item ids to catalogue records. An equipped id without a record is
 * replaced by the default, while a bought id without one is logged and left out of the list.
 */
#include "shop/Equipped.h"

#include <string>

#include "platform/core/Log.h"
#include "profile/Attributes.h"
#include "profile/Avatars.h"
#include "profile/Items.h"
#include "profile/Strings.h"

namespace tumbleton {

namespace Equipped {
namespace {

// The item look-up answers the first record for an unknown id; here only the record itself will do.
const Item* ExactItem(const Items& items, int id) {
    const Item* item = items.GetItemById(id);
    // Comparing ids turns that substitute record into null, so callers can tell a missing item
    // from a found one.
    return item && item->id == id ? item : nullptr;
}

void Missing(const char* kind, int id, const char* outcome) {
    engine::Log::Debug(std::string(kind) + " " + std::to_string(id) + " is not in the catalogue; " + outcome);
}

}  // namespace

const Avatar* EquippedAvatar(const Avatars& avatars) {
    const int id = Attributes::selectedAvatar;
    if (const Avatar* avatar = avatars.GetAvatarById(id)) return avatar;
    Missing("Equipped avatar", id, "the default avatar is equipped");
    // The default is also made the active selection, not just returned. The result is still null
    // if the catalogue lacks the default too.
    Attributes::ActiveAvatar(Strings::DEFAULT_AVATAR);
    return avatars.GetAvatarById(Strings::DEFAULT_AVATAR);
}

const Item* EquippedItem(const Items& items) {
    const int id = Attributes::selectedItem;
    if (const Item* item = ExactItem(items, id)) return item;
    Missing("Equipped item", id, "the default item is equipped");
    Attributes::ActiveItem(Strings::DEFAULT_ITEM);
    return ExactItem(items, Strings::DEFAULT_ITEM);
}

// The result follows the order of the purchased ids and may be shorter than that list, so
// positions in the two need not match.
std::vector<const Avatar*> OwnedAvatars(const Avatars& avatars) {
    std::vector<const Avatar*> owned;
    for (int id : Attributes::GetPurchasedAvatarsId()) {
        if (const Avatar* avatar = avatars.GetAvatarById(id))
            owned.push_back(avatar);
        else
            Missing("Bought avatar", id, "it is not listed");
    }
    return owned;
}

std::vector<const Item*> OwnedItems(const Items& items) {
    std::vector<const Item*> owned;
    for (int id : Attributes::GetPurchasedItemsId()) {
        if (const Item* item = ExactItem(items, id))
            owned.push_back(item);
        else
            Missing("Bought item", id, "it is not listed");
    }
    return owned;
}

}  // namespace Equipped

}  // namespace tumbleton
