/*
 * Turns a direction into one of the connector's pieces, moved to the tile's position plus that
 * direction's offset and made visible. Opposite directions share a piece, and only the offset
 * tells them apart. Showing a piece hides no other, so UnUsed has to run before the same connector
 * is drawn in another direction.
 */
#include "board/LineRender.h"

namespace tumbleton {

void LineRender::DrawLine(Trend trend, engine::Vector3 position) {
    // Set here as well as by the pool, so a connector drawn without being taken is not handed out.
    isUsed = true;
    switch (trend) {
        // With the default offsets, Top goes down and Bottom up: from y = 3 the bar lands at 2.55
        // or 3.45.
        case Trend::Top:
            DrawVerical(position + topLinePos);
            return;
        case Trend::Bottom:
            DrawVerical(position + bottomLinePos);
            return;
        case Trend::TopLeft:
            DrawTopDown(position + topLeftLinePos);
            return;
        case Trend::TopRight:
            DrawBottomUp(position + topRightLinePos);
            return;
        case Trend::BottomLeft:
            DrawBottomUp(position + bottomLeftLinePos);
            return;
        case Trend::BottomRight:
            DrawTopDown(position + bottomRightLinePos);
            return;
        case Trend::Left:
            DrawHorizontal(position + leftLinePos);
            return;
        case Trend::Right:
            DrawHorizontal(position + rightLinePos);
            return;
    }
}

void LineRender::DrawVerical(engine::Vector3 position) {
    Show(Verical, position);
}
void LineRender::DrawHorizontal(engine::Vector3 position) {
    Show(Horizontal, position);
}
void LineRender::DrawTopDown(engine::Vector3 position) {
    Show(TopDown, position);
}
void LineRender::DrawBottomUp(engine::Vector3 position) {
    Show(BottomUp, position);
}
void LineRender::DrawCenter(engine::Vector3 position) {
    Show(Center, position);
}

void LineRender::UnUsed() {
    for (const auto* piece : {&TopDown, &BottomUp, &Verical, &Horizontal, &Center})
        if (*piece) (*piece)->SetActive(false);
    isUsed = false;
}

void LineRender::Show(const engine::Ref<engine::SceneObject>& piece, engine::Vector3 position) {
    if (!piece) return;
    piece->SetPosition(position);
    piece->SetActive(true);
}

}  // namespace tumbleton
