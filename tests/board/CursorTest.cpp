// The board cursor: the keys drive the same path as the finger, through the same rules; Confirm starts
// a path, taps an animal and lets go; the cursor shows at the first key and hides when the pointer moves.

#include <gtest/gtest.h>

#include <initializer_list>

#include "board/BoardScene.h"
#include "board/EventController.h"
#include "platform/core/DirectionKeys.h"
#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"

using namespace tumbleton;

namespace {
using engine::Key;

class CursorTest : public BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        Load();
    }
    // Keys pressed together, held a tick, let go of, and time for a lone arrow to step.
    void Keys(std::initializer_list<Key> keys) {
        for (Key k : keys) engine::Input::QueueKey(k);
        Tick();
        for (Key k : keys) engine::Input::QueueKeyUp(k);
        Tick(engine::DirectionKeys::ChordTicks + 1);
    }
    static EventController& cursor() { return *EventController::instance; }
    static bool ArtShown() {
        const engine::SceneObject* art = cursor().gameObject().scene().Find("BoardCursor");
        return art && art->activeInHierarchy();
    }
};

// Row 0 at the bottom (the last line).
const std::vector<std::string> Field{
    "WTWTWTW", "TWTWTWT", "WTWTWTW", "TWTWTWT", "ASCTWTW", "AACCBTW", "AAACUDW",
};

TEST_F(CursorTest, TheKeysDrawAPathByTheFingersRulesAndConfirmLetsGoOfIt) {
    Play(Field);
    EXPECT_FALSE(cursor().cursorShown());
    Keys({Key::Left});
    EXPECT_TRUE(cursor().cursorShown());
    EXPECT_TRUE(ArtShown());
    EXPECT_EQ(cursor().cursorRow(), 3) << "the first key only shows the cursor, in the middle";
    EXPECT_EQ(cursor().cursorCol(), 3);
    for (int i = 0; i < 3; ++i) Keys({Key::DownLeft});
    ASSERT_EQ(cursor().cursorRow(), 0);
    ASSERT_EQ(cursor().cursorCol(), 0);
    EXPECT_EQ(PathLetters(), "") << "moving without a path selects nothing";
    Keys({Key::Confirm});
    EXPECT_EQ(PathLetters(), "A");
    Keys({Key::Up, Key::Right});
    EXPECT_EQ(PathLetters(), "AA") << "two arrows at once: one diagonal step";
    Keys({Key::Down});
    Keys({Key::Right});
    EXPECT_EQ(PathLetters(), "AAAA");
    Keys({Key::Right});
    EXPECT_EQ(PathLetters(), "AAAA") << "a Carrot after the Apples is ignored";
    Keys({Key::Left});
    EXPECT_EQ(PathLetters(), "AAAA") << "entering the last tile again changes nothing";
    Keys({Key::Left});
    EXPECT_EQ(PathLetters(), "AAA") << "a step back onto the previous tile takes the last off";
    Keys({Key::Confirm});
    EXPECT_TRUE(board().path.empty());
    EXPECT_EQ(manager().gameState, GameState::EFFECT) << "three Apples cleared";
    EXPECT_FALSE(cursor().keyPathOpen());
}

TEST_F(CursorTest, ConfirmOnAnAnimalTapsIt) {
    Play(Field);
    Keys({Key::Down});  // shows it at (3, 3)
    for (Key k : {Key::DownRight, Key::Down, Key::Down}) Keys({k});
    ASSERT_EQ(cursor().cursorRow(), 0);
    ASSERT_EQ(cursor().cursorCol(), 4);
    Keys({Key::Confirm});
    EXPECT_EQ(manager().gameState, GameState::EFFECT) << "the Bunny fired";
    EXPECT_FALSE(cursor().keyPathOpen());
}

TEST_F(CursorTest, TheCursorStaysOnTheBoardAndHidesWhenThePointerMoves) {
    Play(Field);
    Keys({Key::Up});
    for (int i = 0; i < 5; ++i) Keys({Key::UpRight});
    EXPECT_EQ(cursor().cursorRow(), 6);
    EXPECT_EQ(cursor().cursorCol(), 6);
    game->MoveTo(cells->CellWorld(2, 2));
    EXPECT_FALSE(cursor().cursorShown());
    EXPECT_FALSE(ArtShown());
    Keys({Key::Down});
    EXPECT_TRUE(cursor().cursorShown());
    EXPECT_EQ(cursor().cursorRow(), 6) << "it comes back where it was";
}

}  // namespace
