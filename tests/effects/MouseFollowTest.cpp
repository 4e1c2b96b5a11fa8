// The sparkle trail under the finger, in the real round.

#include <gtest/gtest.h>

#include "effects/EffectsRound.h"
#include "effects/MouseFollow.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"

using namespace tumbleton;

namespace {

class FingerTrail : public EffectsRound {};

TEST_F(FingerTrail, StartsUnderThePressFollowsTheFingerAndStopsOnRelease) {
    // OpenRound alone, since StartRound would step past the countdown in which the press has to
    // happen.
    OpenRound();
    game.Step();
    auto* trail = game.scene().FindObjectOfType<MouseFollow>();
    ASSERT_NE(trail, nullptr);
    ASSERT_TRUE(trail->effect);
    EXPECT_FALSE(trail->effect->isPlaying());
    // During the countdown: the trail runs in every round state.
    ASSERT_TRUE(InState(GameState::STARTGAMEPLAY));

    // The pointer decides only x and y; the trail's depth is measured from the camera, so the
    // expected z is worked out from it.
    const float depth = engine::Camera::main()->gameObject().position().z + trail->distance;
    // The two cells differ in both row and column, so a trail that followed along one axis only
    // would fail.
    const engine::Vector3 first = board.CellWorld(1, 1), second = board.CellWorld(4, 5);
    game.Press(first);
    EXPECT_TRUE(trail->effect->isPlaying());
    EXPECT_NEAR(trail->effect->gameObject().position().x, first.x, 1e-3);
    EXPECT_NEAR(trail->effect->gameObject().position().y, first.y, 1e-3);
    EXPECT_NEAR(trail->effect->gameObject().position().z, depth, 1e-3);
    game.MoveTo(second);
    EXPECT_NEAR(trail->effect->gameObject().position().x, second.x, 1e-3);
    EXPECT_NEAR(trail->effect->gameObject().position().y, second.y, 1e-3);
    // Checked before the release, while the trail is still playing.
    EXPECT_FALSE(trail->effect->particles().empty());
    game.Release();
    EXPECT_FALSE(trail->effect->isPlaying());
}

}  // namespace
