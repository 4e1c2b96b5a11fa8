#pragma once
// MenuDriver: the main menu as a player meets it, over a GameHarness: it opens the menu past the start
// overlay, taps controls (by name, or any element such as a row's buy button) at their centre, finds
// the rows of the shop's and the inventory's lists, and tells which popups are showing.
//
//   harness::MenuDriver menu(game);
//   menu.Open();
//   menu.Tap(MainMenuControls::SHOP_BUTTON);
//   menu.Tap(*menu.ShopRow("Cow")->FindDeep(MainMenuControls::GOLD_SIDE));

#include <string>
#include <string_view>
#include <vector>

#include "harness/GameHarness.h"

namespace engine {
class SceneObject;
}

namespace tumbleton {

namespace harness {

class MenuDriver final {
public:
    explicit MenuDriver(GameHarness& game) : game_(game) {}

    // Boots "MainMenu", steps its first frame and taps the start overlay away when it shows.
    void Open();
    // Taps a control by name (false when no active one has it), or an object's UI element.
    bool Tap(std::string_view name);
    bool Tap(engine::SceneObject& object);
    // Drags the list a row is on until the row is wholly in view, as a player scrolls to it; false when
    // it cannot be brought there.
    bool ScrollTo(engine::SceneObject& row);
    // ScrollTo, then a tap on `control` (the row itself or something on it).
    bool TapInList(engine::SceneObject& row, engine::SceneObject& control);
    // A finger pressed at `from`, moved to `to` over `steps` frames and lifted there (canvas units).
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 6);
    // Whether an object of that name is active in the scene.
    bool Showing(std::string_view name) const;

    // The rows of the list under an object (a shop tab, an inventory column), top to bottom.
    std::vector<engine::SceneObject*> Rows(std::string_view holder) const;
    std::vector<std::string> RowNames(std::string_view holder) const;
    // A shop row by its avatar's or item's name, on the tab showing; nullptr when absent.
    engine::SceneObject* ShopRow(std::string_view name) const;
    // An inventory row by its avatar's or item's name; nullptr when absent.
    engine::SceneObject* OwnedRow(std::string_view name) const;

private:
    GameHarness& game_;
};

}  // namespace harness

}  // namespace tumbleton
