#include "effects/EffectsRound.h"

#include <string>

#include "effects/ItemEffect.h"
#include "platform/core/Scene.h"
#include "profile/Attributes.h"
#include "round/LoadTime.h"

namespace tumbleton {

void EffectsRound::OpenRound(int avatar, int item) {
    Attributes::ActiveAvatar(avatar);
    Attributes::ActiveItem(item);
    harness::GameHarness::LessonDone();
    game.Boot("GamePlay");
}

void EffectsRound::BeginPlay() {
    ASSERT_TRUE(game.StepUntilState(GameState::PLAYING, 60 * 10));
    ASSERT_FALSE(Board().IsEmptyBoardGameStatus());
}

void EffectsRound::Settle(int maxFrames) {
    // A chain or an item moves the round on within the landing that ends each clear, so PLAYING at the
    // end of a frame means nothing is left running.
    game.Step();
    ASSERT_TRUE(game.StepUntilState(GameState::PLAYING, maxFrames));
}

void EffectsRound::RunClockTo(int secondsLeft) {
    ASSERT_TRUE(
        game.StepUntil([&] { return LoadTime::instance->timeOver <= static_cast<float>(secondsLeft); },
                       60 * 70, "the clock ran down to " + std::to_string(secondsLeft) + " s"));
}

std::vector<engine::Ref<Block>> EffectsRound::TilesAt(const std::vector<harness::Cell>& cells) const {
    std::vector<engine::Ref<Block>> tiles;
    for (const harness::Cell& cell : cells) tiles.emplace_back(Board().GetBlock(cell.row, cell.col));
    return tiles;
}

int EffectsRound::CountOnBoard(const std::vector<engine::Ref<Block>>& tiles) {
    int n = 0;
    for (const engine::Ref<Block>& tile : tiles) n += OnBoard(tile.Get()) ? 1 : 0;
    return n;
}

}  // namespace tumbleton
