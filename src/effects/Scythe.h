#pragma once
// Scythe: the scythe (item 3). Two tomato paths in a row fire it: it sweeps over the 3 x 3 square around
// a random cell, and on the second Count event of its animation it clears the square. Animals in the
// square fire after that clear.

#include <cstdint>
#include <memory>

#include "effects/ItemInterface.h"
#include "platform/core/Slot.h"

namespace tumbleton {

class Scythe final : public ItemInterface {
public:
    int32_t count = 0;        // animation events received
    int32_t currentTime = 0;  // counted clears
    static inline engine::Slot<Scythe> instance;
    std::shared_ptr<SpecialBlockEffect> eff;  // the chain for the animals of its square
    bool isRunning = false;

    void CheckRunConditon(BlockType kind) override;
    void SetRun() override;
    // Animation event of the sweep.
    void Count();
    // The cell the scythe was drawn at when it last fired (row, column).
    int row() const { return row_; }
    int col() const { return col_; }

    void Awake() override;
    void Update() override;

private:
    int row_ = 0;
    int col_ = 0;
};

}  // namespace tumbleton
