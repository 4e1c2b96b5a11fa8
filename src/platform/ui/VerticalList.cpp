/*
 * Stacks the active children of the list's object by writing their local positions. Scroll changes
 * all go through Layout, which clamps the stored offset against the present content before placing
 * a row, so callers may pass an offset out of range. Heights are measured again on each pass; no
 * cached total has to be refreshed when rows come, go or change size.
 */
#include "platform/ui/VerticalList.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace engine {

float VerticalList::RowHeight(const SceneObject& row) {
    for (const auto& c : row.components())
        if (auto* element = dynamic_cast<const UiElement*>(c.get()))
            return element->size.y * row.localScale.y;
    return 0;
}

float VerticalList::ContentHeight() const {
    float height = 0;
    int rows = 0;
    for (const SceneObject* row : gameObject().children()) {
        if (!row->activeSelf()) continue;
        height += RowHeight(*row);
        ++rows;
    }
    if (rows == 0) return 0;
    // Gaps lie only between rows: three rows of 100 with the default padding and spacing of 12
    // give 300 + 24 + 24 = 348.
    return height + spacing * static_cast<float>(rows - 1) + 2 * padding;
}

float VerticalList::maxScroll() const {
    return std::max(0.f, ContentHeight() - size.y);
}

void VerticalList::ScrollTo(float offset) {
    scroll_ = offset;
    Layout();
}

void VerticalList::ScrollBy(float delta) {
    ScrollTo(scroll_ + delta);
}

void VerticalList::Centre(const SceneObject& row) {
    float top = padding;
    for (const SceneObject* r : gameObject().children()) {
        if (!r->activeSelf()) continue;
        const float height = RowHeight(*r);
        if (r == &row) {
            // With rows of 100, a view of 700 and default gaps, the fifth row has top 460, so the
            // scroll becomes 460 + 50 - 350 = 160.
            ScrollTo(top + height / 2 - size.y / 2);
            return;
        }
        top += height + spacing;
    }
}

void VerticalList::Layout() {
    scroll_ = std::clamp(scroll_, 0.f, maxScroll());
    // Positions are relative to the list's centre, y down.
    float top = -size.y / 2 + padding - scroll_;
    for (SceneObject* row : gameObject().children()) {
        if (!row->activeSelf()) continue;
        const float height = RowHeight(*row);
        row->localPosition.x = 0;
        row->localPosition.y = top + height / 2;
        top += height + spacing;
    }
}

VerticalList* VerticalList::Of(const SceneObject& object) {
    // A list that is disabled or inactive does not end the walk; a usable one further up can still
    // be found.
    for (const SceneObject* o = &object; o; o = o->parent())
        if (auto* list = o->GetComponent<VerticalList>(); list && list->isActiveAndEnabled()) return list;
    return nullptr;
}

}  // namespace engine
