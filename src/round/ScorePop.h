#pragma once
// ScorePop: the "+N" that rises from the last tile of every clear, N the points that clear scored, in
// world space over the board; a larger, golden one for the clear of an animal tile or an item. A few
// labels are reused in turn, so quick clears each keep their own. It takes no touch and changes nothing.
//
//   if (ScorePop::instance) ScorePop::instance->Show(points, tile.position(), false);

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Slot.h"

namespace engine {
class Label;
}

namespace tumbleton {

class ScorePop final : public engine::Component {
public:
    static inline engine::Slot<ScorePop> instance;
    static constexpr float Seconds = 0.9f;     // from the clear until it has faded
    static constexpr float Rise = 0.9f;        // world units it rises meanwhile
    static constexpr float StartAbove = 0.1f;  // from the tile's centre
    // Below the tile instead while the combo message (two lines over the same tile) is on show.
    static constexpr float StartBelowMessage = -1.0f;
    static constexpr float PlainSize = 0.46f;
    static constexpr float BigSize = 0.72f;

    std::vector<engine::Ref<engine::Label>> labels;  // made with the scene, hidden
    float keepWithinX = 0;                           // as BonusText: kept off the screen's edges

    // Shows "+points" rising from `at`; nothing for a clear that scored nothing.
    void Show(int points, engine::Vector3 at, bool big);
    // The texts on show, for tests and pictures.
    std::vector<std::string> Shown() const;

    void Update() override;

private:
    struct Rising {
        engine::Vector3 from;
        float age = 0;
    };
    std::vector<Rising> rising_;  // one per label
    size_t next_ = 0;
};

}  // namespace tumbleton
