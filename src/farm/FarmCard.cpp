/*
 * Fills the Farm popup from what Farm answers and drives the scene behind it. Refresh is the
 * common path: it updates the scene, asks for each row's offer, turns that into text and a visible
 * or hidden price button, and lets LayOut fit the row. Open runs it before scrolling, because it
 * changes the row heights the list is scrolled by.
 */
#include "farm/FarmCard.h"

#include <algorithm>

#include "farm/Farm.h"
#include "farm/FarmScene.h"
#include "farm/FarmTable.h"
#include "menus/MainMenuControls.h"
#include "menus/Panels.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/VerticalList.h"
#include "profile/Attributes.h"
#include "round/RoundArt.h"

namespace tumbleton {

void FarmCard::Open() {
    Refresh();
    if (farm) farm->Spread(FarmScene::Wide);
    gameObject().SetActive(true);
    // What the farm has is in view above; the list shows what comes next.
    const FarmTable& table = FarmTable::Shared();
    // Stops at the first row, in the order of rows, whose decoration the player lacks. When
    // nothing is lacking the list is not scrolled.
    for (const Row& row : rows)
        if (const Decoration* d = table.Find(row.decoration); d && !Farm::Has(*d) && row.row && list) {
            list->Centre(*row.row);
            break;
        }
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

void FarmCard::LayOut(Row& row, const std::string& state, bool besidePrice) {
    // The width sets the wrap: 340 / 14.4 allows 23 characters beside the price, 480 / 14.4 allows
    // 33 without it.
    const float width = besidePrice ? NarrowState : WideState;
    // A character of the rounded font is some 0.43 of the font size wide on average; a little more is
    // allowed.
    const std::string text = RoundArt::WrapWords(state, static_cast<size_t>(width / (StateFont * 0.48f)));
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    const float height = RowHeight + LineHeight * static_cast<float>(lines - 1);
    row.state->SetText(text);
    row.state->size = {width, LineHeight * static_cast<float>(lines) + 16};
    // The y works out at 22 for every line count: one line gives -52 + 74, three lines give -88 +
    // 74 + 36. Row and label grow by the same amount, so the text keeps its distance from the
    // row's top edge.
    row.state->gameObject().localPosition = {StateLeft + width / 2,
                                             -height / 2 + 74 + LineHeight * (lines - 1) / 2.f, 0};
    if (!row.row) return;
    // The list takes a row's height from its first UI element, the row's panel.
    if (auto* panel = row.row->GetComponent<engine::Image>()) panel->size.y = height;
    // Positions count from the row's centre, so the name must move as the row grows to stay 28
    // below the top edge: -24 with one line, -60 with three.
    if (engine::SceneObject* name = row.row->FindDeep(MainMenuControls::ROW_NAME))
        name->localPosition.y = -height / 2 + 28;
}

void FarmCard::Refresh() {
    const FarmTable& table = FarmTable::Shared();
    if (farm) farm->Refresh();
    int shown = 0;
    for (const Decoration& d : table.decorations) shown += Farm::Has(d);
    for (Row& row : rows) {
        const Decoration* d = table.Find(row.decoration);
        if (!d) continue;
        const Farm::Offer offer = Farm::CanBuy(*d);
        // A price the player can't pay yet keeps its button, so that Buy can still be asked for
        // and the purse can say the gold is short. A row without a button gets the wide text.
        const bool forSale = row.buy && (offer == Farm::Offer::Buy || offer == Farm::Offer::TooDear);
        if (row.buy) row.buy->SetActive(forSale);
        if (row.state) LayOut(row, StateText(*d), forSale);
    }
    if (summary)
        summary->SetText(std::to_string(shown) + " of " + std::to_string(table.decorations.size()) +
                         " on your farm");
}

bool FarmCard::Buy(int decoration) {
    const Decoration* d = FarmTable::Shared().Find(decoration);
    const bool bought = d && Farm::Buy(*d);
    // Runs after a refusal too, so the rows show the state as it now stands whatever the outcome.
    Refresh();
    return bought;
}

}  // namespace tumbleton
