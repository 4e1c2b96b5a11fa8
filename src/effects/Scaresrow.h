#pragma once
// Scaresrow: the scarecrow (item 4). Every third one-kind path, whatever the kind, fires it: it stands
// beside a random cell and, when its animation ends, clears that cell and its four direct neighbours.
// Animals among them fire after that clear.

#include <cstdint>
#include <memory>

#include "effects/ItemInterface.h"
#include "platform/core/Slot.h"

namespace tumbleton {

class Scaresrow final : public ItemInterface {
public:
    static inline engine::Slot<Scaresrow> instance;
    std::shared_ptr<SpecialBlockEffect> eff;  // the chain for the animals of its plus
    int32_t currentTime = 0;                  // counted clears

    void CheckRunConditon(BlockType kind) override;
    void SetRun() override;
    // The end of its animation (an animation event).
    void Finish();
    // The cell the scarecrow was drawn at when it last fired (row, column).
    int row() const { return row_; }
    int col() const { return col_; }

    void Awake() override;

private:
    int row_ = 0;
    int col_ = 0;
};

}  // namespace tumbleton
