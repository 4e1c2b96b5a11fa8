#pragma once
// ItemInterface: the base of the four power-up items (CarController, Bottle, Scythe, Scaresrow). Once the
// round's item is loaded, ItemEffect hands it the kind of every one-kind path the player clears; the item
// counts them and, at its threshold, fires on its own: it shows its animation over the board and clears
// a group of tiles. Animals in its area are not cleared by it: they fire after its clear, as a chain.

#include <cstdint>
#include <memory>
#include <vector>

#include "board/BlockTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "round/GameState.h"

namespace engine {
class Animator;
}  // namespace engine

namespace tumbleton {

class Block;
class BoardManager;
class SpecialBlockEffect;

class ItemInterface : public engine::Component {
public:
    // One counted clear of a path of `type`; fires the item when the count reaches its threshold.
    virtual void CheckRunConditon(BlockType type) = 0;
    // Fires the item: the round enters EFFECT, its tiles are selected and its animation starts.
    virtual void SetRun() = 0;

protected:
    int32_t timeConditionActive = 0;    // how many counted clears fire the item
    BlockType type = BlockType::Apple;  // the kind whose clears count

    // The rule of the car, the bottle and the scythe: a clear of `kind` counts one up and fires the item
    // at the threshold; a clear of another kind starts the count again.
    void CountSameKind(BlockType kind, int32_t& currentTime);
    // The start of the scythe and the scarecrow: the round enters EFFECT, a new chain for the animals of
    // the area, and a random board cell. False (and nothing done) without a board.
    static bool FireAtRandomCell(std::shared_ptr<SpecialBlockEffect>& chain, int& row, int& col);
    // The item's area: every tile is selected; animals are queued in `chain` (when given), the rest joins
    // the path once.
    static void TakeArea(const std::vector<engine::Ref<Block>>& area, SpecialBlockEffect* chain);
    // The tiles of the 3 x 3 square (diagonals) or the plus (no diagonals) centred on a cell, those that
    // lie on the board only, rows low to high and columns left to right.
    static std::vector<engine::Ref<Block>> CellsAround(int row, int col, bool diagonals);
    // World position of a board cell: its tile's, or the cell's own place when it is empty.
    static engine::Vector3 CellPosition(int row, int col);
    // Clears the path with `chain` as observer when it holds queued animals, the state machine otherwise.
    static void ClearPath(const std::shared_ptr<SpecialBlockEffect>& chain);
    // Hides this item's object (every item waits hidden) and shows it again when it fires.
    void Show(bool on);
    // Plays an item's animation from its first frame: an item fires any number of times in a round.
    static void Restart(engine::Animator* animation);
};

}  // namespace tumbleton
