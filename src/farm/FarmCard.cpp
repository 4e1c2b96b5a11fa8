#include "farm/FarmCard.h"

#include "farm/Farm.h"
#include "farm/FarmScene.h"
#include "farm/FarmTable.h"
#include "menus/Panels.h"
#include "platform/ui/Label.h"
#include "profile/Attributes.h"

namespace tumbleton {

void FarmCard::Open() {
    Refresh();
    if (farm) farm->Spread(FarmScene::Wide);
    gameObject().SetActive(true);
    Panels::PlayDialogSound();
}

void FarmCard::Close() {
    gameObject().SetActive(false);
    if (farm) farm->Spread(FarmScene::Home);
    if (onCloseAction) onCloseAction();
}

std::string FarmCard::StateText(const Decoration& d) {
    switch (Farm::CanBuy(d)) {
        case Farm::Offer::Owned:
            return "On your farm";
        case Farm::Offer::NotForSale:
            return "Comes at level " + std::to_string(d.level);
        case Farm::Offer::AfterCollection:
            return "Level " + std::to_string(d.level) + ", or " + std::to_string(d.gold) +
                   " gold once you have played every avatar and item (" + std::to_string(Farm::TriedCount()) +
                   " of " + std::to_string(Farm::CollectionSize()) + ")";
        case Farm::Offer::TooDear:
            return "Level " + std::to_string(d.level) + ", or " + std::to_string(d.gold) +
                   " gold (you have " + std::to_string(Attributes::GetGold()) + ")";
        case Farm::Offer::Buy:
            return "Level " + std::to_string(d.level) + ", or buy it now";
    }
    return "";
}

void FarmCard::Refresh() {
    const FarmTable& table = FarmTable::Shared();
    if (farm) farm->Refresh();
    int shown = 0;
    for (const Decoration& d : table.decorations) shown += Farm::Has(d);
    for (Row& row : rows) {
        const Decoration* d = table.Find(row.decoration);
        if (!d) continue;
        if (row.state) row.state->SetText(StateText(*d));
        const Farm::Offer offer = Farm::CanBuy(*d);
        if (row.buy) row.buy->SetActive(offer == Farm::Offer::Buy || offer == Farm::Offer::TooDear);
    }
    if (summary)
        summary->SetText(std::to_string(shown) + " of " + std::to_string(table.decorations.size()) +
                         " on your farm");
}

bool FarmCard::Buy(int decoration) {
    const Decoration* d = FarmTable::Shared().Find(decoration);
    const bool bought = d && Farm::Buy(*d);
    Refresh();
    return bought;
}

}  // namespace tumbleton
