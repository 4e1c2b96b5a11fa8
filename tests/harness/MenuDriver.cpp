/*
 * Works the main menu for tests: opens it, taps, drags and scrolls, and finds the rows of its
 * lists by the name they show. Rows collects the live rows of a list, and the name searches for
 * the shop and for owned things are built on it. A row found this way can be passed to TapInList,
 * which first scrolls it into view and then taps a control on it. Rows are handed out as plain
 * pointers into the scene, so they should be looked up again once a list has been rebuilt.
 */
#include "harness/MenuDriver.h"

#include <algorithm>

#include "menus/MainMenuControls.h"
#include "platform/core/Input.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiElement.h"
#include "platform/ui/VerticalList.h"

namespace tumbleton {

namespace harness {
namespace {

// What a row says its avatar or item is called.
std::string NameOn(const engine::SceneObject& row) {
    // A row without a name object or label gives an empty string, so a search for a real name
    // passes it by.
    const engine::SceneObject* name = row.Find(MainMenuControls::ROW_NAME);
    const auto* label = name ? name->GetComponent<engine::Label>() : nullptr;
    return label ? label->text() : std::string();
}

}  // namespace

void MenuDriver::Open() {
    game_.Boot("MainMenu");
    // The scene gets one frame before it is searched. The start button is tapped only if its
    // screen is there, so Open also works when the menu comes up without it.
    game_.Step();
    if (Showing(MainMenuControls::START_OBJECT)) Tap(MainMenuControls::START_BUTTON);
}

bool MenuDriver::Tap(std::string_view name) {
    return game_.TapControl(name);
}

// Rows repeat the same child names, so a control inside a row is tapped through its object and not
// by name. A hidden object or one without a UI element gives false, and no frame runs.
bool MenuDriver::Tap(engine::SceneObject& object) {
    auto* element = object.GetComponent<engine::UiElement>();
    if (!element || !object.activeInHierarchy()) return false;
    const engine::Vector2 at = element->CanvasCenter();
    engine::Input::QueuePointerDown(at);
    game_.Step();
    engine::Input::QueuePointerUp(at);
    game_.Step();
    return true;
}

void MenuDriver::Drag(engine::Vector2 from, engine::Vector2 to, int steps) {
    engine::Input::QueuePointerDown(from);
    game_.Step();
    for (int i = 1; i <= steps; ++i) {
        // Counting from 1 makes the last move land exactly on the end point: four steps from 0 to
        // 100 go to 25, 50, 75 and 100. With the press and the release that takes steps + 2
        // frames.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        engine::Input::QueuePointerMove({engine::Lerp(from.x, to.x, t), engine::Lerp(from.y, to.y, t)});
        game_.Step();
    }
    engine::Input::QueuePointerUp(to);
    game_.Step();
}

bool MenuDriver::ScrollTo(engine::SceneObject& row) {
    auto* list = engine::VerticalList::Of(row);
    auto* element = row.GetComponent<engine::UiElement>();
    if (!list || !element) return false;
    // Each pass measures again, as the previous drag has moved the rows. The limit ends the search
    // for a row that cannot be brought fully into view.
    for (int drag = 0; drag < 20; ++drag) {
        const engine::CanvasRect view = list->Rect(), at = element->Rect();
        // How far the rows must move up (negative: down) to bring the row in.
        float need = 0;
        // Canvas y grows downwards: with a view from 100 to 700, a row ending at 760 needs 60, and
        // one starting at 50 needs -50. If both edges stick out, the top one decides.
        if (at.bottom > view.bottom) need = at.bottom - view.bottom;
        if (at.top < view.top) need = at.top - view.top;
        if (need == 0) return true;
        // The drag starts at the list's centre, so a third of the height keeps the finger inside
        // it. In a view 600 high, a need of 500 is covered in drags of 200, 200 and 100.
        const float step = std::clamp(need, -view.Height() / 3, view.Height() / 3);
        const engine::Vector2 centre = list->CanvasCenter();
        // Out past the slop and back to where the finger ends, so even a short scroll is not a tap; the
        // detour goes where the list has room, so it is not cut short at an end.
        const float detour = list->maxScroll() - list->scroll() >= 40 + std::max(step, 0.f) ? 40.f : -40.f;
        engine::Input::QueuePointerDown({centre.x, centre.y});
        game_.Step();
        engine::Input::QueuePointerMove({centre.x, centre.y - detour});
        game_.Step();
        // Only the distance from the press to this point should count in the end, so the rows move
        // by step and the detour cancels out.
        engine::Input::QueuePointerMove({centre.x, centre.y - step});
        game_.Step();
        engine::Input::QueuePointerUp({centre.x, centre.y - step});
        game_.Step();
    }
    return false;
}

bool MenuDriver::TapInList(engine::SceneObject& row, engine::SceneObject& control) {
    // The tap is tried only once the row is in view; otherwise it could land outside the list.
    return ScrollTo(row) && Tap(control);
}

bool MenuDriver::Showing(std::string_view name) const {
    return game_.scene().Find(name) != nullptr;
}

std::vector<engine::SceneObject*> MenuDriver::Rows(std::string_view holder) const {
    std::vector<engine::SceneObject*> rows;
    engine::SceneObject* object = game_.scene().Find(holder);
    auto* list = object ? object->GetComponentInChildren<engine::VerticalList>() : nullptr;
    if (!list) return rows;
    for (engine::SceneObject* row : list->gameObject().children())
        if (row->activeSelf() && !row->destroyQueued()) rows.push_back(row);
    return rows;
}

std::vector<std::string> MenuDriver::RowNames(std::string_view holder) const {
    std::vector<std::string> names;
    for (const engine::SceneObject* row : Rows(holder)) names.push_back(NameOn(*row));
    return names;
}

engine::SceneObject* MenuDriver::ShopRow(std::string_view name) const {
    // The avatar shelf is searched first, so a name on both shelves gives the avatar's row.
    // Nullptr means that neither has it.
    for (const char* tab : {MainMenuControls::AVATAR_SHELF, MainMenuControls::ITEM_SHELF})
        for (engine::SceneObject* row : Rows(tab))
            if (NameOn(*row) == name) return row;
    return nullptr;
}

engine::SceneObject* MenuDriver::OwnedRow(std::string_view name) const {
    // The same search over the columns of owned things, so a test can tell an article for sale
    // from one already owned.
    for (const char* column : {MainMenuControls::AVATAR_COLUMN, MainMenuControls::ITEM_COLUMN})
        for (engine::SceneObject* row : Rows(column))
            if (NameOn(*row) == name) return row;
    return nullptr;
}

}  // namespace harness

}  // namespace tumbleton
