#pragma once
// FarmCard: the Farm popup of the main menu, a slim strip under the menu's farm (FarmScene), which it
// spreads over most of the screen while it is open: a row per decoration that says when it comes (its
// level) or offers it for its gold once the collection is complete. Refresh brings the farm and every
// row up to date; Buy buys one and refreshes, so a bought decoration stands on the farm at once.
//
//   card.rows.push_back({decoration.id, stateLabel, buyButton});  card.farm = farmScene;

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace engine {
class Label;
class VerticalList;
}  // namespace engine

namespace tumbleton {

struct Decoration;
class FarmScene;

class FarmCard final : public engine::Component {
public:
    struct Row {
        int decoration = 0;
        engine::Ref<engine::Label> state;      // when it comes, or that it is on the farm
        engine::Ref<engine::SceneObject> buy;  // its price button, shown while it is for sale
        engine::Ref<engine::SceneObject> row;  // the row itself
    };
    std::vector<Row> rows;
    // A row's shape, in canvas units from its centre: one line of state under the name in a row of
    // RowHeight; a state of more lines (wrapped to the width left beside the price, or to the row's
    // whole width when no price shows) makes the row taller by a line each.
    static constexpr float RowHeight = 104;
    static constexpr float LineHeight = 36;
    static constexpr float StateLeft = -200;
    static constexpr float NarrowState = 340;  // beside the price button
    static constexpr float WideState = 480;
    static constexpr float StateFont = 30;
    // The rows' list: it opens on the first decoration still to come.
    engine::Ref<engine::VerticalList> list;
    // The menu's farm, behind the popups.
    engine::Ref<FarmScene> farm;
    engine::Ref<engine::Label> summary;  // "12 of 24 on your farm"
    std::function<void()> onCloseAction;

    void Open();
    void Close();
    void Refresh();
    // Buys the decoration when the gold and the collection allow; false otherwise (too little gold is
    // told on the screen).
    bool Buy(int decoration);

    // What a row says of a decoration.
    static std::string StateText(const Decoration& d);

private:
    // Puts `state` on the row, wrapped to the row's width, and fits the row to its lines.
    static void LayOut(Row& row, const std::string& state, bool besidePrice);
};

}  // namespace tumbleton
