#include "effects/ItemEffect.h"

#include "daily/DailyFarm.h"
#include "effects/Bottle.h"
#include "effects/CarController.h"
#include "effects/Scaresrow.h"
#include "effects/Scythe.h"
#include "profile/Attributes.h"

namespace tumbleton {

void ItemEffect::LoadItem() {
    switch (tumbleton::DailyFarm::RoundItem()) {
        case 1:
            item = CarController::instance.ref();
            break;
        case 2:
            item = Bottle::instance.ref();
            break;
        case 3:
            item = Scythe::instance.ref();
            break;
        case 4:
            item = Scaresrow::instance.ref();
            break;
        default:
            item.Reset();
            break;
    }
}

void ItemEffect::Execute() {
    if (item) item->CheckRunConditon(type);
}

}  // namespace tumbleton
