#pragma once
// LineRender: one path connector. It has five authored pieces (a vertical bar, a horizontal bar, two
// diagonals and a centre piece); a tile on the path shows exactly one of them, half a cell towards the
// next tile. Connectors are pooled (LineRenderPooling) and never destroyed during a round.

#include "board/BlockTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace tumbleton {

class LineRender final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> TopDown;   // diagonal from upper left to lower right
    engine::Ref<engine::SceneObject> BottomUp;  // diagonal from lower left to upper right
    engine::Ref<engine::SceneObject> Verical;
    engine::Ref<engine::SceneObject> Horizontal;
    engine::Ref<engine::SceneObject> Center;
    // Offsets from the holding tile, a little less than half a cell towards the next tile.
    engine::Vector3 bottomRightLinePos{0.45f, -0.45f, 0};
    engine::Vector3 topRightLinePos{0.45f, 0.45f, 0};
    engine::Vector3 bottomLeftLinePos{-0.45f, -0.45f, 0};
    engine::Vector3 topLeftLinePos{-0.45f, 0.45f, 0};
    engine::Vector3 bottomLinePos{0, 0.45f, 0};  // points up: the next tile is one row higher
    engine::Vector3 topLinePos{0, -0.45f, 0};    // points down
    engine::Vector3 leftLinePos{-0.45f, 0, 0};
    engine::Vector3 rightLinePos{0.45f, 0, 0};
    bool isUsed = false;  // held by a tile or showing a piece

    // Shows the piece of `trend` at `position` (the holding tile's world position) plus its offset.
    void DrawLine(Trend trend, engine::Vector3 position);
    // Each puts its piece at a world position and shows it.
    void DrawVerical(engine::Vector3 position);
    void DrawHorizontal(engine::Vector3 position);
    void DrawTopDown(engine::Vector3 position);
    void DrawBottomUp(engine::Vector3 position);
    void DrawCenter(engine::Vector3 position);
    // Hides every piece and frees the connector.
    void UnUsed();

private:
    static void Show(const engine::Ref<engine::SceneObject>& piece, engine::Vector3 position);
};

}  // namespace tumbleton
