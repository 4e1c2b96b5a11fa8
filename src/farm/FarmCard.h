#pragma once
// FarmCard: the Farm popup of the main menu. It shows the decorations the player has on its picture of
// the farm, and a row per decoration that says when it comes (its level) or offers it for its gold once
// the collection is complete. Refresh brings every picture and row up to date; Buy buys one and
// refreshes.
//
//   card.rows.push_back({decoration.id, stateLabel, buyButton});  card.pictures.emplace_back(id, picture);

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

class FarmCard final : public engine::Component {
public:
    struct Row {
        int decoration = 0;
        engine::Ref<engine::Label> state;      // when it comes, or that it is on the farm
        engine::Ref<engine::SceneObject> buy;  // its price button, shown while it is for sale
    };
    std::vector<Row> rows;
    // The decorations' pictures on the card's view of the farm.
    std::vector<std::pair<int, engine::Ref<engine::SceneObject>>> pictures;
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
