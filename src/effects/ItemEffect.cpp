#include "effects/ItemEffect.h"

#include <algorithm>

#include "daily/DailyFarm.h"
#include "effects/ItemInterface.h"
#include "effects/ItemPowers.h"
#include "profile/Items.h"

namespace tumbleton {

void ItemEffect::LoadItem() {
    // The power the round's item names in its record (the daily farm may choose the item); an id the
    // catalogue lacks has none.
    const int id = DailyFarm::RoundItem();
    const auto& records = Items::Shared().items;
    auto record = std::find_if(records.begin(), records.end(), [id](const Item& i) { return i.id == id; });
    item = record == records.end() ? nullptr : ItemPowers::Find(record->power);
}

void ItemEffect::Execute() {
    if (item) item->CheckRunConditon(type);
}

}  // namespace tumbleton
