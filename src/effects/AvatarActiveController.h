#pragma once
// AvatarActiveController: the equipped avatar's power, by the profile's selected avatar id. It acts
// once per round, when the board is first filled (BoardManager::BoardInit calls it before the filling):
//   1-3    5, 10 or 15 more seconds            7-8   gold bonus 0.3 or 0.5 (stored for the round)
//   4-6    experience bonus 0.2, 0.4 or 0.6     9     a bird, a puppy and a bunny on three random cells
//   10     start score 500000                   11-12 one or two produce kinds fewer in the draw pool
//   13 (the default) and any other id: none.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tumbleton {

class BoardManager;

class AvatarActiveController final : public engine::Component {
public:
    static void AvatarEffect();

private:
    static void PlaceSpecialBlocks(BoardManager& board);
    static void RemoveProduceKind();
    // The board the power last acted on. A board that could not be filled runs BoardInit again; the
    // power must not act twice in a round (another animal on an occupied cell, more time, fewer kinds).
    static inline engine::Ref<BoardManager> appliedTo;
};

}  // namespace tumbleton
