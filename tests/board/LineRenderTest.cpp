// Path connectors: the direction to the next tile, the piece and place it shows, and the pool.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "board/BoardScene.h"
#include "board/LineRender.h"
#include "platform/core/SceneObject.h"

using namespace tumbleton;

namespace {

// One neighbour B of the tile A: the direction expected from A, the connector piece shown for it,
// and the offset of that piece from A in world units.
struct TrendCase {
    int row, col;  // of B; A is at row 3, column 3
    Trend trend;
    const char* piece;
    float dx, dy;
    friend std::ostream& operator<<(std::ostream& out, const TrendCase& c) {
        return out << "B at row " << c.row << ", column " << c.col;
    }
};

class ConnectorTest : public BoardScene, public ::testing::WithParamInterface<TrendCase> {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        Load();
        // With a tile in each cell, the middle one has all eight neighbours, whichever the case
        // asks for.
        Draw({"AAAAAAA", "AAAAAAA", "AAAAAAA", "AAAAAAA", "AAAAAAA", "AAAAAAA", "AAAAAAA"});
    }
};

// Gives the first active piece, so "Center" is returned only when none of the four directional
// pieces is on.
const char* ShownPiece(const LineRender& line) {
    if (line.TopDown->activeSelf()) return "TopDown";
    if (line.BottomUp->activeSelf()) return "BottomUp";
    if (line.Verical->activeSelf()) return "Verical";
    if (line.Horizontal->activeSelf()) return "Horizontal";
    if (line.Center->activeSelf()) return "Center";
    return "none";
}

// Any other name falls through to Horizontal, so the table may name only the four directional
// pieces.
const engine::SceneObject& PieceNamed(const LineRender& line, const std::string& name) {
    if (name == "TopDown") return *line.TopDown;
    if (name == "BottomUp") return *line.BottomUp;
    if (name == "Verical") return *line.Verical;
    return *line.Horizontal;
}

TEST_P(ConnectorTest, TheTileShowsThePieceTowardsTheNextTileHalfACellAway) {
    const TrendCase c = GetParam();
    Block& a = At(3, 3);
    Block& b = At(c.row, c.col);
    EXPECT_EQ(a.CheckBlockTrend(b), c.trend);
    a.DrawLine(b);
    ASSERT_TRUE(a.lineRender);
    EXPECT_TRUE(a.lineRender->isUsed);
    EXPECT_STREQ(ShownPiece(*a.lineRender), c.piece);
    // The piece is measured from A's own position, which makes the result independent of where the
    // board stands. For B at row 4, column 2 it lies 0.45 to the left and 0.45 up, halfway to B.
    const engine::Vector3 at = PieceNamed(*a.lineRender, c.piece).position();
    const engine::Vector3 from = a.gameObject().position();
    EXPECT_NEAR(at.x - from.x, c.dx, 1e-5f);
    EXPECT_NEAR(at.y - from.y, c.dy, 1e-5f);
}

// The straight vertical names run against the rows: row 2, below A, gives Top and row 4 gives
// Bottom, while the diagonal names match the picture. Opposite neighbours share a piece and differ
// only in its offset, as TopDown does for top left and bottom right.
INSTANTIATE_TEST_SUITE_P(EightNeighbours, ConnectorTest,
                         ::testing::Values(TrendCase{2, 3, Trend::Top, "Verical", 0, -0.45f},
                                           TrendCase{4, 3, Trend::Bottom, "Verical", 0, 0.45f},
                                           TrendCase{4, 2, Trend::TopLeft, "TopDown", -0.45f, 0.45f},
                                           TrendCase{4, 4, Trend::TopRight, "BottomUp", 0.45f, 0.45f},
                                           TrendCase{2, 2, Trend::BottomLeft, "BottomUp", -0.45f, -0.45f},
                                           TrendCase{2, 4, Trend::BottomRight, "TopDown", 0.45f, -0.45f},
                                           TrendCase{3, 2, Trend::Left, "Horizontal", -0.45f, 0},
                                           TrendCase{3, 4, Trend::Right, "Horizontal", 0.45f, 0}));

class PoolTest : public BoardScene {};

TEST_F(PoolTest, ThePoolStartsWithItsAuthoredAmountAllFreeAndHidden) {
    Load({.pooledAmount = 5});
    ASSERT_EQ(pool().pooledObjects.size(), 5u);
    for (const auto& object : pool().pooledObjects) {
        const LineRender& line = *object->GetComponent<LineRender>();
        EXPECT_FALSE(line.isUsed);
        EXPECT_STREQ(ShownPiece(line), "none");
    }
}

TEST_F(PoolTest, TakingGivesTheFirstFreeConnectorAndGrowsOnlyWhenAllAreTaken) {
    Load({.pooledAmount = 2});
    // Taking a connector marks it as used at once, before any line is drawn, so the second call
    // gets a different one.
    engine::SceneObject* first = pool().GetPooledObject();
    engine::SceneObject* second = pool().GetPooledObject();
    EXPECT_EQ(first, pool().pooledObjects[0].Get());
    EXPECT_EQ(second, pool().pooledObjects[1].Get());
    // Both connectors are taken, so a third is made and added at the end of the list.
    engine::SceneObject* third = pool().GetPooledObject();
    ASSERT_EQ(pool().pooledObjects.size(), 3u);
    EXPECT_EQ(third, pool().pooledObjects[2].Get());
    EXPECT_TRUE(third->GetComponent<LineRender>()->isUsed);
    first->GetComponent<LineRender>()->UnUsed();
    // The freed connector comes first in the list and is handed out again, so the pool does not
    // grow.
    EXPECT_EQ(pool().GetPooledObject(), first);
    pool().UnUsedAllPooledObject();
    for (const auto& object : pool().pooledObjects) EXPECT_FALSE(object->GetComponent<LineRender>()->isUsed);
}

TEST_F(PoolTest, WithNoConnectorsMadeAtStartTheFirstPathStillGetsItsConnectors) {
    Load({.pooledAmount = 0});
    Play({"TWTWTWT", "WTWTWTW", "TWTWTWT", "WTWTWTW", "TWTWTWT", "WTWTWTW", "AAATWTW"});
    EXPECT_TRUE(pool().pooledObjects.empty());
    cells->PressCell({0, 0});
    cells->MoveToCell({0, 1});
    cells->MoveToCell({0, 2});
    // Each of the three tiles has a connector, including the last, which has no next tile to point
    // to.
    EXPECT_EQ(pool().pooledObjects.size(), 3u);
    EXPECT_TRUE(At(0, 0).lineRender && At(0, 1).lineRender && At(0, 2).lineRender);
    // Letting go clears the three Apples. Their connectors are released for the next path and not
    // destroyed.
    game->Release();
    EXPECT_EQ(pool().pooledObjects.size(), 3u) << "kept in the pool";
    for (const auto& object : pool().pooledObjects) EXPECT_FALSE(object->GetComponent<LineRender>()->isUsed);
}

}  // namespace
