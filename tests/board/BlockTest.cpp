// The tile model: kind rules, neighbourhood, the fall and the landing protocol, animations, and what a
// cleared tile does.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>

#include "board/BoardScene.h"
#include "board/LineRender.h"
#include "board/NormalBlock.h"
#include "board/SpecialBlock.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"
#include "round/ComboManager.h"

using namespace tumbleton;

namespace {

using enum BlockType;

// One row of the matching table: two kinds and whether they may be joined. The stream operator
// lets GoogleTest name the kinds when a row fails.
struct KindCase {
    BlockType a, b;
    bool same;
    friend std::ostream& operator<<(std::ostream& out, const KindCase& c) {
        return out << ToString(c.a) << " and " << ToString(c.b);
    }
};

class SameTypeRule : public ::testing::TestWithParam<KindCase> {};

TEST_P(SameTypeRule, ASunMatchesEverythingAndOtherwiseKindsMustBeEqual) {
    const KindCase c = GetParam();
    EXPECT_EQ(Block::CheckSameType(c.a, c.b), c.same);
}

// Mixed pairs with the Sun stand in both orders, because the rule has to hold whichever tile comes
// first. Two different animals don't match, and neither do an animal and a produce kind.
INSTANTIATE_TEST_SUITE_P(Kinds, SameTypeRule,
                         ::testing::Values(KindCase{Apple, Apple, true}, KindCase{Apple, Carrot, false},
                                           KindCase{Sun, Apple, true}, KindCase{Apple, Sun, true},
                                           KindCase{Sun, Sun, true}, KindCase{Sun, Bird, true},
                                           KindCase{Puppy, Sun, true}, KindCase{Bird, Bunny, false},
                                           KindCase{Bird, Apple, false},
                                           KindCase{Chili, Purpleonion, false}));

TEST(SpecialKinds, OnlyTheThreeAnimalsAreSpecial) {
    // Walks the whole range of kind values, 0 to 13, so a kind wrongly counted as an animal shows
    // up as well as a missing one.
    for (int v = 0; v <= 13; ++v) {
        const auto kind = static_cast<BlockType>(v);
        EXPECT_EQ(Block::IsSpecialBlock(kind), kind == Bird || kind == Bunny || kind == Puppy)
            << ToString(kind);
    }
}

// Pins the numbers behind the names. Inserting or reordering an enumerator shifts those after it
// and fails here: a new kind placed before Eggplant, for example, would turn its 7 into 8.
TEST(Enumerations, KeepTheirFixedValues) {
    EXPECT_EQ(static_cast<int>(Eggplant), 7);
    EXPECT_EQ(static_cast<int>(Sun), 11);
    EXPECT_EQ(static_cast<int>(Purpleonion), 13);
    EXPECT_EQ(static_cast<int>(BlockState::Hint), 3);
    EXPECT_EQ(static_cast<int>(BlockAnimationState::WAKEUP), 2);
    EXPECT_EQ(static_cast<int>(Trend::BottomRight), 5);
    EXPECT_EQ(static_cast<int>(Trend::Right), 7);
    EXPECT_EQ(static_cast<int>(EatType::NormalEat), 1);
}

// Loads the board scene before each test, so a test body can start by drawing the tiles it needs.
class TileTest : public BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        Load();
    }
};

// Records each landing notification with the round state seen at that moment.
class RecordingObserver final : public BlockObserver {
public:
    // Reads the round's state inside the notification, which is how a test can tell whether the
    // state changed before or after the observers were called.
    void Execute() override { states.push_back(GameManager::instance->gameState); }
    std::vector<GameState> states;
};

// Draw takes the top row first, so the last string is row 0 and the two dotted strings are rows 6
// and 5. The tiles fill rows 0 to 4 and columns 2 to 6, a 5 by 5 square around the centre.
TEST_F(TileTest, IsNearCoversTheTileItselfAndItsEightNeighboursOnly) {
    Draw({".......", ".......", "..AAAAA", "..AAAAA", "..AAAAA", "..AAAAA", "..AAAAA"});
    const Block& centre = At(2, 4);
    for (int row = 0; row <= 4; ++row)
        for (int col = 2; col <= 6; ++col) {
            // Near means at most one step away in both directions at once. From (2, 4), the corner
            // (1, 3) is near, while (0, 4) is two rows off and isn't.
            const bool near = std::abs(row - 2) <= 1 && std::abs(col - 4) <= 1;
            EXPECT_EQ(centre.IsNear(At(row, col)), near) << "row " << row << " column " << col;
        }
}

TEST_F(TileTest, IsSameTypeComparesTheTwoTiles) {
    Draw({"ASCB"});
    EXPECT_TRUE(At(0, 0).IsSameType(At(0, 1)));
    EXPECT_TRUE(At(0, 1).IsSameType(At(0, 3)));
    EXPECT_FALSE(At(0, 0).IsSameType(At(0, 2)));
    EXPECT_FALSE(At(0, 0).IsSameType(At(0, 3)));
}

TEST_F(TileTest, ThreeFallsNotifyTheObserverOnceAfterTheStateIsPlayingAgain) {
    Draw({"AAA"});
    auto observer = std::make_shared<RecordingObserver>();
    // The observer list and the fall counters are static, shared by all tiles. Emptying the list
    // leaves the recorder as the only one notified, and the counters must start afresh before the
    // first SetMove.
    Block::observers.clear();
    Block::PrepareEatBlock();
    Block::AddObserver(observer);
    for (int col = 0; col < 3; ++col) {
        Block& tile = At(0, col);
        engine::Vector3 target = tile.gameObject().position();
        // The drops are one, two and three rows long, so the tiles land one after another and only
        // the last landing may complete the count.
        target.y -= Block::diff * static_cast<float>(col + 1);  // they land on different ticks
        tile.SetDerection(target);
        tile.SetMove();
    }
    // Each SetMove has registered one fall. The notification waits until as many landings have
    // been handled.
    EXPECT_EQ(Block::numBlock, 3);
    ASSERT_TRUE(game->StepUntilStill(200));
    // A few ticks more than needed, so that a second, unwanted notification would have time to
    // arrive and be counted.
    Tick(5);
    ASSERT_EQ(observer->states.size(), 1u);
    EXPECT_EQ(observer->states.front(), GameState::PLAYING);
    EXPECT_EQ(Block::numHandled, 3);
}

TEST_F(TileTest, AThreeRowFallMovesAFixedStepPerTickAndEndsExactlyOnTarget) {
    Draw({"A"});
    Block& tile = At(0, 0);
    engine::SceneObject& object = tile.gameObject();
    const float start = object.position().y;
    const float target = start - 3 * Block::diff;
    // Resets the shared counters so this single fall is the whole clear.
    Block::PrepareEatBlock();
    tile.SetDerection({object.position().x, target, 0});
    tile.SetMove();
    EXPECT_FLOAT_EQ(tile.gravity, 0.3f);
    int ticks = 0;
    float previous = start;
    // The limit of 50 ticks ends the loop if the tile never lands; the tick count below then fails
    // instead of the test hanging.
    while (tile.isMoving && ticks < 50) {
        Tick();
        ++ticks;
        const float now = object.position().y;
        // The step is compared only while the tile is still falling, since the last tick sets it
        // on its target and moves it by a different amount.
        if (tile.isMoving) {
            EXPECT_NEAR(previous - now, 0.3f, 1e-4f) << "tick " << ticks;
        }
        previous = now;
    }
    // 2.83 units: ten steps of 0.3 overshoot, the eleventh tick puts the tile back on its target.
    EXPECT_EQ(ticks, 11);
    // After ten steps the tile has come 3.0 units, about 0.17 too far, so this holds only because
    // landing puts it exactly on the target. Landing also clears its speed and direction.
    EXPECT_NEAR(object.position().y, target, 1e-5f);
    EXPECT_EQ(tile.gravity, 0.f);
    EXPECT_EQ(tile.direction, (engine::Vector3{0, 0, 0}));
}

// Two falls overlap a reset of the counters. The early tile belongs to the old count and must land
// without being taken for the new clear's only tile, which would notify the observer too soon.
TEST_F(TileTest, ALandingOfAClearWhoseCountersWereResetDoesNotEndTheNewClear) {
    Draw({"AA"});
    auto observer = std::make_shared<RecordingObserver>();
    Block& early = At(0, 0);
    Block& late = At(0, 1);
    Block::PrepareEatBlock();
    early.SetDerection(early.gameObject().position() - engine::Vector3{0, 0.2f, 0});
    early.SetMove();
    // A rebuild resets the counters while `early` is still in the air.
    Block::observers.clear();
    // From here the count covers only falls started later. `late` is the one tile in it, so its
    // landing alone should notify.
    Block::PrepareEatBlock();
    Block::AddObserver(observer);
    late.SetDerection(late.gameObject().position() - engine::Vector3{0, 3 * Block::diff, 0});
    late.SetMove();
    // Three ticks are enough for the early tile's 0.2 units but far too few for the late one's
    // three rows, which take eleven.
    Tick(3);
    EXPECT_FALSE(early.isMoving);
    EXPECT_TRUE(observer->states.empty());
    ASSERT_TRUE(game->StepUntilStill(200));
    // One notification after both have landed: the late tile's own, with nothing added for the
    // early one.
    EXPECT_EQ(observer->states.size(), 1u);
}

TEST_F(TileTest, ChangeAnimationSetsOneFlagAndTheAnimatorParameters) {
    Draw({"A"});
    Block& tile = At(0, 0);
    auto* animator = tile.gameObject().GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    struct Case {
        BlockAnimationState state;
        bool excited, sleep, wakeup;
    };
    // The same tile goes through all three states in turn, so each case also proves that the flag
    // set by the one before was cleared: EXCITED has to switch `wakeup` off again.
    for (const Case c : {Case{BlockAnimationState::WAKEUP, false, false, true},
                         Case{BlockAnimationState::EXCITED, true, false, false},
                         Case{BlockAnimationState::SLEEP, false, true, false}}) {
        tile.ChangeAnimation(c.state);
        EXPECT_EQ(tile.excited, c.excited);
        EXPECT_EQ(tile.sleep, c.sleep);
        EXPECT_EQ(tile.wakeup, c.wakeup);
        EXPECT_EQ(animator->GetBool("Excited"), c.excited);
        EXPECT_EQ(animator->GetBool("Sleep"), c.sleep);
        EXPECT_EQ(animator->GetBool("WakeUp"), c.wakeup);
    }
    tile.ChangeAnimation(BlockAnimationState::WAKEUP);
    // Setting the parameters doesn't move the animator by itself; it changes state when it is next
    // updated, hence the ticks before asking for its current state.
    Tick(2);
    EXPECT_EQ(animator->currentState(), "WakeUp");
}

TEST_F(TileTest, ATileWithoutAnimatorSaysSoAtCreationAndOnEveryChange) {
    engine::Scene& scene = game->scene();
    auto& object = scene.CreateObject("Bare");
    // Nothing but the tile component is on this object, so the first message comes from adding it
    // and the second from the attempted change.
    auto& tile = object.AddComponent<NormalBlock>();
    EXPECT_TRUE(engine::Log::Contains("Chua gan animation cho block!"));
    tile.ChangeAnimation(BlockAnimationState::EXCITED);
    EXPECT_TRUE(engine::Log::Contains("Animation null!"));
    // Without an animator the change stops before the tile's own flags are touched.
    EXPECT_FALSE(tile.excited);
}

TEST_F(TileTest, BackToNormalDancesDuringAComboAndSleepsOtherwise) {
    // One produce tile and one animal, because the two are different classes and both must follow
    // the combo.
    Draw({"AU"});
    auto& combo = game->scene().CreateObject("Combo").AddComponent<ComboManager>();
    for (int col = 0; col < 2; ++col) {
        Block& tile = At(0, col);
        // The tile looks at the combo when Normal is set, not continuously, so the flag has to be
        // changed before each SetState.
        combo.isCombo = true;
        tile.SetState(BlockState::Normal);
        EXPECT_TRUE(tile.excited) << ToString(tile.type);
        combo.isCombo = false;
        tile.SetState(BlockState::Normal);
        EXPECT_TRUE(tile.sleep) << ToString(tile.type);
    }
}

TEST_F(TileTest, ADestroyedProduceTileIsUntouchableAtOnceFadesAndGoesAfterThreeSeconds) {
    Draw({"AA"});
    auto& tile = static_cast<NormalBlock&>(At(0, 0));
    // Gives the tile a connector, so that destroying it must also hand the connector back.
    tile.DrawLine(At(0, 1));
    const engine::Ref<LineRender> connector = tile.lineRender;
    ASSERT_TRUE(connector);
    ASSERT_TRUE(connector->isUsed);
    // A Ref turns false once its object is destroyed, so the test can ask about the tile after it
    // has gone. A plain reference couldn't be used for that.
    const engine::Ref<engine::SceneObject> object = tile.gameObject();
    auto* face = object->Find("Face")->GetComponent<engine::SpriteRenderer>();
    const float startY = object->position().y;

    // Destroy acts at once and isn't kept as a state: the tile reads Normal directly afterwards,
    // while its fade is still to come. The checks up to the next Tick all describe this same
    // moment.
    tile.SetState(BlockState::Destroy);
    EXPECT_TRUE(Voiced(BLOCKSOUND::APPLE_HAPPY));
    EXPECT_EQ(tile.state, BlockState::Normal);
    // With its collider off the tile can't be picked any more, although it stays visible for the
    // length of the fade.
    EXPECT_FALSE(tile.GetComponent<engine::Collider2D>()->enabled());
    EXPECT_TRUE(tile.rb);
    EXPECT_LT(object->position().z, At(0, 1).gameObject().position().z) << "drawn in front of the board";
    // The connector itself survives and is marked free for another tile; only this tile's link to
    // it is cut.
    EXPECT_FALSE(connector->isUsed);
    EXPECT_FALSE(tile.lineRender);

    // 30 ticks are half a second, so a tick is a sixtieth of a second. A linear fade over three
    // seconds has then lost a sixth, leaving an alpha of about 0.83.
    Tick(30);
    EXPECT_GT(object->position().y, startY) << "it jumps up first";
    EXPECT_NEAR(face->color.a, 1 - 0.5f / 3, 0.02f) << "half a second of a three-second linear fade";
    // This makes 170 ticks, about 2.83 seconds, just short of the end. The next 15 bring it to
    // 185, about 3.08 seconds, just past it.
    Tick(140);
    EXPECT_TRUE(object) << "still there before three seconds";
    Tick(15);
    EXPECT_FALSE(object);
}

TEST_F(TileTest, ADestroyedAnimalIsGoneInTheSameFrame) {
    Draw({"B"});
    const engine::Ref<Block> bird = &At(0, 0);
    const engine::Vector3 cell = bird->gameObject().position();
    bird->SetState(BlockState::Destroy);
    // No tick has passed since SetState, so the animal is removed within the call, unlike a
    // produce tile, which fades first.
    EXPECT_FALSE(bird);
    EXPECT_TRUE(Voiced(BLOCKSOUND::BIRD_HAPPY));
    // It vanishes in a puff where it stood, and the puff goes too.
    const engine::Ref<engine::SceneObject> puff = game->scene().Find("VanishPuff");
    ASSERT_TRUE(puff);
    EXPECT_EQ(puff->position(), cell);
    // The puff needs a few ticks before it has particles to show. Within another 60, one second,
    // it must have removed itself.
    Tick(3);
    EXPECT_FALSE(puff->GetComponent<engine::ParticleEmitter>()->particles().empty());
    Tick(60);
    EXPECT_FALSE(puff);
}

TEST_F(TileTest, DestroyingAFallingTileSaysSoAndCarriesOn) {
    Draw({"A"});
    Block& tile = At(0, 0);
    tile.SetDerection(tile.gameObject().position() - engine::Vector3{0, 1, 0});
    tile.SetMove();
    tile.SetState(BlockState::Destroy);
    EXPECT_TRUE(engine::Log::Contains("Dang chay anh oi"));
    // The fall isn't cancelled: the tile is told to go while still marked as moving, and the
    // message is the only complaint.
    EXPECT_TRUE(tile.isMoving);
}

struct VoiceCase {
    BlockType kind;
    BLOCKSOUND voice;
    friend std::ostream& operator<<(std::ostream& out, const VoiceCase& c) { return out << ToString(c.kind); }
};

// TileTest already derives from GoogleTest's Test class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class VoiceTest : public TileTest, public ::testing::WithParamInterface<VoiceCase> {};

TEST_P(VoiceTest, EveryKindHasItsOwnVoice) {
    const VoiceCase c = GetParam();
    // Animals and the Sun are made as themselves. Other kinds, including the unknown 42, start as
    // an Apple and have their type overwritten, which works because the voice is chosen from the
    // type when it is played.
    Block* tile = maker().InstanceBlock(Block::IsSpecialBlock(c.kind) || c.kind == Sun ? c.kind : Apple);
    ASSERT_NE(tile, nullptr);
    tile->type = c.kind;
    tile->PlaySoundForBlockType();
    EXPECT_TRUE(Voiced(c.voice));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, VoiceTest,
    ::testing::Values(
        VoiceCase{Apple, BLOCKSOUND::APPLE_HAPPY}, VoiceCase{Carrot, BLOCKSOUND::CARROT_HAPPY},
        VoiceCase{Corn, BLOCKSOUND::CORN_HAPPY}, VoiceCase{Pineapple, BLOCKSOUND::PINEAPPLE_HAPPY},
        VoiceCase{Pumpkin, BLOCKSOUND::PUMPKIN_HAPPY}, VoiceCase{Strawberry, BLOCKSOUND::STRAWBERRY_HAPPY},
        VoiceCase{Tomato, BLOCKSOUND::TOMATO_HAPPY}, VoiceCase{Eggplant, BLOCKSOUND::EGGPLANT_HAPPY},
        VoiceCase{Bird, BLOCKSOUND::BIRD_HAPPY}, VoiceCase{Bunny, BLOCKSOUND::BUNNY_HAPPY},
        VoiceCase{Puppy, BLOCKSOUND::PUPPY_HAPPY}, VoiceCase{Sun, BLOCKSOUND::SUN_HAPPY},
        VoiceCase{Chili, BLOCKSOUND::CHILI_HAPPY}, VoiceCase{Purpleonion, BLOCKSOUND::PURPLEONION_HAPPY},
        VoiceCase{static_cast<BlockType>(42), BLOCKSOUND::DEFAULT}));

TEST_F(TileTest, SelectedWakesTheTileUpAndHintOnlyStoresTheState) {
    Draw({"AB"});
    auto& apple = static_cast<NormalBlock&>(At(0, 0));
    apple.SetState(BlockState::Selected);
    EXPECT_TRUE(apple.wakeup);
    EXPECT_TRUE(Playing(SFX::HENTAI));
    apple.SetState(BlockState::Hint);
    EXPECT_EQ(apple.state, BlockState::Hint);
    // Still awake from the selection before: Hint changes the stored state and leaves the
    // animation alone.
    EXPECT_TRUE(apple.wakeup);
    auto& bird = static_cast<SpecialBlock&>(At(0, 1));
    // Both flags are raised beforehand so that finding them false afterwards proves that the
    // selection lowered them.
    bird.isSleep = bird.isWakeUp = true;
    bird.SetState(BlockState::Selected);
    EXPECT_TRUE(bird.wakeup);
    EXPECT_FALSE(bird.isSleep);
    EXPECT_FALSE(bird.isWakeUp);
}

class ObserverListTest : public BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        Load();
    }
};

// An observer that is a scene component, recording the order of notifications.
class CountingComponent final : public engine::Component, public BlockObserver {
public:
    // Keeps a reference to the caller's log, shared by several components so that their calls fall
    // into one order. The vector must outlive the last notification.
    explicit CountingComponent(std::vector<int>& log, int id) : log_(log), id_(id) {}
    void Execute() override { log_.push_back(id_); }

private:
    std::vector<int>& log_;
    int id_;
};

TEST_F(ObserverListTest, ObserversAreCalledInListOrderAndADestroyedOneIsSkipped) {
    std::vector<int> order;
    auto& first = game->scene().CreateObject("First").AddComponent<CountingComponent>(order, 1);
    auto& gone = game->scene().CreateObject("Gone").AddComponent<CountingComponent>(order, 2);
    auto& third = game->scene().CreateObject("Third").AddComponent<CountingComponent>(order, 3);
    Block::observers.clear();
    Block::AddObserver(first);
    Block::AddObserver(gone);
    Block::AddObserver(third);
    // The component is destroyed after it was added, so the list still has its entry when the
    // observers are called. That entry must be passed over without stopping the third.
    game->scene().Destroy(gone.gameObject());
    Block::NotifyLandedNow();
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    // Notifying also puts the round back into play, not only the observers to work.
    EXPECT_EQ(manager().gameState, GameState::PLAYING);
}

TEST_F(ObserverListTest, TheBoardDancesDuringALongComboAndOnlyTheTilesOffThePathGoBackToSleep) {
    // The last string is row 0, so the three apples lie at the bottom left.
    Play({"TWTWTWT", "WTWTWTW", "TWTWTWT", "WTWTWTW", "TWTWTWT", "WTWTWTW", "AAATWTW"});
    board().ChangeAllToExcited();
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 7; ++col) EXPECT_TRUE(At(row, col).excited);
    // The path takes two of the three apples. The third, at (0, 2), goes to sleep with the rest,
    // so it is membership of the path that keeps a tile awake and not its kind.
    cells->PressCell({0, 0});
    cells->MoveToCell({0, 1});
    board().ChangeAllToNormal();
    EXPECT_TRUE(At(0, 0).wakeup);
    EXPECT_TRUE(At(0, 1).wakeup);
    EXPECT_TRUE(At(0, 2).sleep);
    EXPECT_TRUE(At(6, 6).sleep);
}

}  // namespace
