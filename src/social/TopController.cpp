#include "social/TopController.h"

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/VerticalList.h"
#include "social/MenuTopEntry.h"
#include "social/RandomDataFacebook.h"

namespace tumbleton {

void TopController::Start() {
    if (!random) return;
    if (random->isConnection) {
        NothingMadeUp();
        return;
    }
    // The rows and their farmers' pictures hold still between visits of the same day (the generator's).
    const engine::Random::Scoped still(RandomDataFacebook::LeaderboardSeed() + 1);
    list = random->RandomData();
    me = random->GetMe();
    if (list.empty() || !me) {
        NothingMadeUp();
        return;
    }
    if (emptyNotice) emptyNotice->SetActive(false);
    engine::SceneObject* mine = nullptr;
    for (const auto& row : list) {
        engine::SceneObject* made = MakeRow();
        auto* entry = made ? made->GetComponent<MenuTopEntry>() : nullptr;
        if (!entry) return;
        if (row->medal == me->medal) {
            entry->LoadMe(*row);
            mine = made;
        } else {
            entry->LoadTop(*row);
        }
    }
    // The player looks for their own row first.
    if (auto* scroller = mine ? engine::VerticalList::Of(*topContainer) : nullptr) scroller->Centre(*mine);
}

}  // namespace tumbleton
