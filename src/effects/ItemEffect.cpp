#include "effects/ItemEffect.h"

#include "effects/Bottle.h"
#include "effects/CarController.h"
#include "effects/Scaresrow.h"
#include "effects/Scythe.h"
#include "profile/Attributes.h"

void ItemEffect::Awake() {
    instance = this;
}

void ItemEffect::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ItemEffect::LoadItem() {
    switch (static_cast<int>(Attributes::selectedItem)) {
        case 1:
            item = CarController::instance;
            break;
        case 2:
            item = Bottle::instance;
            break;
        case 3:
            item = Scythe::instance;
            break;
        case 4:
            item = Scaresrow::instance;
            break;
        default:
            item.Reset();
            break;
    }
}

void ItemEffect::Execute() {
    if (item) item->CheckRunConditon(type);
}
