#pragma once
// VerticalList: a scrolling column of rows. The active children of the list's object are its rows, laid
// out from the top down in child order and centred across; each row is as tall as the `size` of the
// first UI element on it. A drag of the pointer that starts on the list (on a row or between rows) and
// the mouse wheel over it scroll the rows, never past the first or the last row. Rows show and take
// touches only inside the list's rectangle, so a row scrolled out of view cannot be tapped.
//
//   auto& list = container.AddComponent<engine::VerticalList>();
//   list.size = {640, 700};
//   rowTemplate.Instantiate(scene, &container);   // laid out before the next touch and the next drawing
//
// A drag that scrolls is not a tap: the row under the finger is not clicked when it lifts. The UI system
// lays every list out once per tick before it hands out touches and once more before drawing.

#include "platform/ui/UiElement.h"

namespace engine {

class VerticalList final : public UiElement {
public:
    VerticalList() {
        raycastTarget = true;  // a drag between rows scrolls too, and nothing behind the list is touched
        maskChildren = true;
    }

    float padding = 12;    // above the first row and below the last
    float spacing = 12;    // between rows
    float wheelStep = 96;  // canvas units per wheel notch

    // How far the rows are moved up, in canvas units: 0 shows the first row at the top.
    float scroll() const { return scroll_; }
    // The largest scroll: the last row's bottom at the list's bottom; 0 when everything fits.
    float maxScroll() const;
    float ContentHeight() const;
    // Both clamp to [0, maxScroll()] and place the rows at once.
    void ScrollTo(float offset);
    void ScrollBy(float delta);
    // Scrolls so that `row`, one of the list's rows, sits in the middle of the view as far as the ends
    // allow (a leaderboard opening on the player's own row); nothing for an object that is no row.
    void Centre(const SceneObject& row);

    // Places the rows for the current scroll (clamped first, since rows may have come or gone).
    void Layout();

    // The list that `object` is a row of (or that `object` is), nearest first; nullptr when none.
    static VerticalList* Of(const SceneObject& object);

private:
    static float RowHeight(const SceneObject& row);

    float scroll_ = 0;
};

}  // namespace engine
