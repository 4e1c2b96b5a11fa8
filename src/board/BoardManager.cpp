// BoardManager, grid and filling: creation, the board of a round, random filling, cell geometry and the
// no-moves rebuild.

#include "board/BoardManager.h"

#include <algorithm>
#include <string>

#include "board/Block.h"
#include "board/BlockMaker.h"
#include "board/BoardGeometry.h"
#include "board/SuggestionMove.h"
#include "effects/AvatarActiveController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "round/RoundNotice.h"
#include "round/RoundState.h"
#include "round/RoundTally.h"

namespace tumbleton {

namespace {
constexpr const char* NoMovesNotice = "No moves — shuffling!";

// Null templates are skipped, so an empty pool, or one holding nothing but null entries and Suns,
// gives false and CreateRandomBlock leaves the cell empty.
bool PoolHasProduce(const BlockMaker& maker) {
    return std::any_of(maker.listBlocks.begin(), maker.listBlocks.end(),
                       [](const BlockTemplate& t) { return t && t.type != BlockType::Sun; });
}
}  // namespace

void BoardManager::Start() {
    height = BoardSide;
    blockSize = CellSize;
    width = BoardSide;
    listBlocks = {};
}

void BoardManager::BoardInit() {
    // The equipped avatar may place animals or narrow the draw pool before the filling.
    AvatarActiveController::AvatarEffect();
    CreateBoardGame();
    suggetionMove = GetComponent<SuggestionMove>();
    if (!suggetionMove) {
        engine::Log::Debug("BoardManager: no SuggestionMove on the board");
        return;
    }
    suggetionMove->SetBoardManager(*this);
    // The new tiles of a rebuild drop in from above the board; play starts when they have landed (the
    // state machine is their observer), not while they fall.
    if (RebuildUntilAMoveExists() > 0) RoundState::Set(GameState::EFFECT);
}

// Without a move search nothing can be tested, so the board counts as unchanged and the result is
// 0. A positive result means new tiles are falling, even when the limit was reached and there is
// still no move.
int BoardManager::RebuildUntilAMoveExists() {
    if (!suggetionMove) return 0;
    int rebuilds = 0;
    while (!suggetionMove->CheckPath()) {
        // The limit is tested after a failed search, so with MaxRebuilds at 8 the search runs up
        // to nine times and the ninth failure gives up.
        if (rebuilds == MaxRebuilds) {
            engine::Log::Debug("The board still has no move after " + std::to_string(rebuilds) +
                               " rebuilds; it is left as it is");
            break;
        }
        engine::Log::Debug("HET DUONG DI");
        // The grid is compacted within this call, so the next search sees the new tiles at their
        // final cells although they are still falling on screen.
        RecreateBoardGame();
        ++rebuilds;
    }
    if (rebuilds > 0) {
        RoundTally::Rebuilt(rebuilds);
        if (RoundNotice::instance) RoundNotice::instance->Show(NoMovesNotice);
    }
    return rebuilds;
}

void BoardManager::CreateBoardGame() {
    for (int row = 0; row < width; ++row)
        for (int col = 0; col < height; ++col)
            if (!GetBlock(row, col)) CreateRandomBlock(row, col);
}

void BoardManager::CreateRandomBlock(int row, int col) {
    BlockMaker* maker = BlockMaker::instance.Get();
    Block* block = nullptr;
    // A pool of nothing but the Sun would redraw for ever; such a pool makes no tile instead.
    if (maker && PoolHasProduce(*maker)) {
        block = maker->RandomInstanceGameObject();
        // Each draw makes a real scene object, so a rejected Sun is destroyed before the next
        // draw; otherwise it would stay in the scene without a cell.
        while (block && block->type == BlockType::Sun) {
            scene().Destroy(block->gameObject());
            block = maker->RandomInstanceGameObject();
        }
    }
    if (!block) {
        engine::Log::Debug("Khong tao duoc hoa qua");
        return;
    }
    Place(*block, row, col);
}

void BoardManager::CreateRandomBlock(int row, int col, BlockType type) {
    Block* block = BlockMaker::instance ? BlockMaker::instance->InstanceBlock(type) : nullptr;
    if (!block) {
        engine::Log::Debug("Khong tao duoc hoa qua");
        return;
    }
    Place(*block, row, col);
}

// Column goes to x and row to y, the reverse of the argument order. The cell is overwritten
// without destroying a tile already in it, so callers pass an empty cell.
void BoardManager::Place(Block& block, int row, int col) {
    engine::SceneObject& object = block.gameObject();
    object.SetParent(&gameObject());
    const engine::Vector2 at = ToScreen(row, col);
    object.localPosition = {at.x, at.y, 0};
    block.x = col;
    block.y = row;
    Cell(row, col) = &block;
    block.SetState(BlockState::Normal);
}

// The middle cell lies at the local origin. With 7 rows o is 0, so row 0 gives 3 cells down, about
// -2.83, and staging row 7 gives 4 cells up, about 3.78.
engine::Vector2 BoardManager::ToScreen(int x, int y) const {
    const float o = width % 2 == 0 ? blockSize / 2 : 0;
    return {o + blockSize * static_cast<float>(y - height / 2),
            o + blockSize * static_cast<float>(x - width / 2)};
}

engine::Vector3 BoardManager::CellPosition(int row, int col) const {
    const engine::Vector3 origin = gameObject().position();
    const engine::Vector2 local = ToScreen(row, col);
    return {origin.x + local.x, origin.y + local.y, origin.z};
}

// A bad index, negative ones included, throws std::out_of_range here, while GetBlock answers
// nullptr.
engine::Ref<Block>& BoardManager::Cell(int row, int col) {
    return listBlocks.at(static_cast<size_t>(row)).at(static_cast<size_t>(col));
}

Block* BoardManager::GetBlock(int row, int col) const {
    if (row < 0 || row >= GridSize || col < 0 || col >= GridSize) return nullptr;
    return listBlocks[static_cast<size_t>(row)][static_cast<size_t>(col)].Get();
}

std::vector<engine::Ref<Block>> BoardManager::GetRow(int row) const {
    std::vector<engine::Ref<Block>> tiles;
    if (row < 0 || row >= width) return tiles;
    // An empty cell keeps its place as an empty reference, so the index in the result is the
    // column.
    for (int col = 0; col < width; ++col) tiles.emplace_back(GetBlock(row, col));
    return tiles;
}

bool BoardManager::IsEmptyBoardGameStatus() const {
    for (int row = 0; row < BoardSide; ++row)
        for (int col = 0; col < BoardSide; ++col)
            if (!GetBlock(row, col)) return true;
    return false;
}

void BoardManager::RecreateBoardGame() {
    // Leftover path tiles would be listed twice and ask for more new tiles than the staging rows
    // can hold.
    path.clear();
    engine::Log::Debug(std::string("GAME STATE: ") + ToString(RoundState::Current()));
    for (int row = 0; row < width; ++row)
        for (int col = 0; col < height; ++col)
            if (Block* block = GetBlock(row, col)) path.emplace_back(block);
    // A full column puts 7 new tiles in rows 7 to 13, exactly filling the grid, and removing the 7
    // old ones moves them down to rows 0 to 6.
    EatAllBlockInPath();
}

}  // namespace tumbleton
