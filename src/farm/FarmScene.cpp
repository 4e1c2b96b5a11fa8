#include "farm/FarmScene.h"

#include "farm/Farm.h"
#include "farm/FarmTable.h"

namespace tumbleton {

void FarmScene::Refresh() {
    const FarmTable& table = FarmTable::Shared();
    for (auto& [id, picture] : pictures) {
        const Decoration* d = table.Find(id);
        if (picture) picture->SetActive(d && Farm::Has(*d));
    }
}

engine::Vector2 FarmScene::Place(const Decoration& d, const Stage& stage) {
    const float plotTop = -FarmTable::PlotHeight / 2, plotBottom = FarmTable::PlotHeight / 2;
    // A decoration stands on its feet, the bottom of its picture: they keep their place on the plot
    // (the sky and the fields each stretched into their part of the stage), and the picture stands on
    // them at the stage's scale.
    const float feet = d.y + d.size / 2 - FarmTable::Horizon;  // from the plot's horizon, y down
    const float y = feet < 0 ? feet * (stage.horizon - stage.top) / (FarmTable::Horizon - plotTop)
                             : feet * (stage.bottom - stage.horizon) / (plotBottom - FarmTable::Horizon);
    return {d.x, stage.horizon + y - d.size * stage.scale / 2};
}

void FarmScene::Spread(const Stage& stage) {
    const FarmTable& table = FarmTable::Shared();
    for (auto& [id, picture] : pictures) {
        const Decoration* d = table.Find(id);
        if (!d || !picture) continue;
        const engine::Vector2 at = Place(*d, stage);
        picture->localPosition = {at.x, at.y, 0};
        picture->localScale = {stage.scale, stage.scale, 1};
    }
}

}  // namespace tumbleton
