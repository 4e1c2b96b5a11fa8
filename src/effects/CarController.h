#pragma once
// CarController: the tractor (item 1). Two strawberry paths in a row fire it: it drives along a random
// row (never the top one) at 5 units per second and, at the row's right end, clears the row. Animals in
// the row fire after that clear, from wherever the refill has put them.

#include <cstdint>
#include <memory>

#include "effects/ItemInterface.h"
#include "platform/core/Math.h"
#include "platform/core/Slot.h"

namespace tumbleton {

class CarController final : public ItemInterface {
public:
    bool isRunning = false;
    std::shared_ptr<SpecialBlockEffect> eff;  // the chain for the animals of its row
    int32_t currentTime = 0;                  // counted clears
    static inline engine::Slot<CarController> instance;
    engine::Vector3 start;  // the row's leftmost tile
    engine::Vector3 end;    // the row's rightmost tile

    static constexpr float Speed = 5;  // world units per second

    void CheckRunConditon(BlockType kind) override;
    void SetRun() override;
    // The row this car drives along once fired.
    int row() const { return row_; }

    void Awake() override;
    void Update() override;

private:
    void Arrive();
    int row_ = 0;
};

}  // namespace tumbleton
