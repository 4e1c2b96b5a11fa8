#pragma once
// The player's farm: the decorations of the farm table the player has, those the level has brought
// and those bought with gold. Buying opens once the shop's collection is complete (every avatar and
// item played at least once), so the farm is where gold goes after the collection; each purchase is one
// write of the balance and the farm together.
//
//   for (const Decoration* d : Farm::Shown()) ...        // the menu's farm
//   if (Farm::CanBuy(*d) == Farm::Offer::Buy) Farm::Buy(*d);

#include <vector>

#include "farm/FarmTable.h"

namespace tumbleton {

class Farm final {
public:
    static constexpr const char* DATA_BOUGHT = "farm_bought";                // a list of decoration ids
    static constexpr const char* DATA_AVATARS_TRIED = "farm_avatars_tried";  // avatar ids played once
    static constexpr const char* DATA_ITEMS_TRIED = "farm_items_tried";      // item ids played once

    // The decorations on the farm now, in the table's (drawing) order.
    static std::vector<const Decoration*> Shown(const FarmTable& table = FarmTable::Shared());
    static bool Has(const Decoration& d);

    enum class Offer {
        Owned,            // on the farm already
        NotForSale,       // it only comes with its level
        AfterCollection,  // for sale once every avatar and item has been played
        TooDear,          // for sale, but the gold is short
        Buy,
    };
    static Offer CanBuy(const Decoration& d);
    // Takes the price and puts the decoration on the farm; false (nothing changed) unless CanBuy is Buy
    // (with TooDear the player is told how much gold is missing).
    static bool Buy(const Decoration& d);

    // The avatar and item a finished round was played with (the defaults are not counted).
    static void Tried(int avatarId, int itemId);
    // Whether every avatar and item the shop sells (every catalogue record but the default) has been
    // played at least once. Tests may hand in other ids; none given means the catalogues'.
    static void SetCollection(std::vector<int> avatarIds, std::vector<int> itemIds);
    static bool CollectionComplete();
    static bool AvatarTried(int id);
    static bool ItemTried(int id);
    // How many of the collection have been played, and of how many.
    static int TriedCount();
    static int CollectionSize();
    // How many decorations were bought.
    static int Bought();
};

}  // namespace tumbleton
