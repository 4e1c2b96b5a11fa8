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
    };
    std::vector<Row> rows;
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
};

}  // namespace tumbleton
