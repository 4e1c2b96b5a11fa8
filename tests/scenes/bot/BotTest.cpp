// The bot as a person plays: its think before each move, a finger's drag and its length cap in the
// round; between rounds, its trip through the menu that buys the cheapest avatar and item it can afford,
// equips them and presses Play.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "harness/GameHarness.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "profile/Attributes.h"
#include "profile/Avatars.h"
#include "profile/Items.h"
#include "round/GameManager.h"
#include "round/RoundTally.h"
#include "scenes/bot/AutoPlayer.h"
#include "scenes/bot/MenuBot.h"

using namespace tumbleton;

namespace {

// Watches the pointer samples that the bot feeds to the input, frame by frame, and measures its
// pace from them, not from the bot's own state.
TEST(Bot, APersonThinksBeforeEachMoveDragsAtAFingersPaceAndKeepsToItsLengthCap) {
    harness::GameHarness game({.seed = 21, .hour = 10});
    const BotPace pace = BotPace::Person();
    AutoPlayer::pace = pace;
    AutoPlayer::onFinished = [] {};
    engine::Engine::AddSceneLoadedHook("bot-test", [](engine::Scene& scene) {
        if (scene.name() == "GamePlay") scene.CreateObject("AutoPlayer").AddComponent<AutoPlayer>();
    });
    game.Boot("GamePlay");
    ASSERT_TRUE(game.StepUntilState(GameState::PLAYING, 600));

    // Over twenty seconds of play: how long the finger is up before each press, and how many moves a
    // stroke of n tiles takes.
    int upFor = 0, moves = 0, strokes = 0, shortestThink = INT_MAX;
    bool down = false, sawUp = false;
    std::vector<int> movesPerTile;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        game.Step();
        const bool playing = GameManager::instance->gameState == GameState::PLAYING;
        for (const engine::PointerSample& s : engine::Input::pointerSamples()) {
            if (s.phase == engine::PointerPhase::Down) {
                // The first press has no release before it, so its wait would be counted from the
                // start of the watch and is left out.
                if (sawUp) shortestThink = std::min(shortestThink, upFor);
                down = true;
                moves = 0;
            } else if (s.phase == engine::PointerPhase::Move && down) {
                ++moves;
            } else if (s.phase == engine::PointerPhase::Up && down) {
                down = false;
                sawUp = true;
                upFor = 0;
                // A press let go without a move is a tap and says nothing about the pace of a
                // drag.
                if (moves > 0) {
                    ++strokes;
                    movesPerTile.push_back(moves);
                }
            }
        }
        // Only frames in PLAYING count, so effects do not lengthen the think. A release in frame
        // 10 and a press in frame 20 give 10 when the round is PLAYING throughout.
        if (!down && playing) ++upFor;
    }
    // The strokes also make the next check mean something: without a second press shortestThink
    // would still be INT_MAX and pass.
    ASSERT_GE(strokes, 5) << "it played";
    EXPECT_GE(shortestThink, pace.thinkMinFrames - 1) << "it looks at the board before each move";
    // At 7 frames a tile, 14 or 21 moves pass and 15 fails: no stroke may end partway to a tile.
    for (int m : movesPerTile) EXPECT_EQ(m % pace.framesPerTile, 0) << m << " moves: a tile every 7 ticks";
    EXPECT_LE(RoundTally::Current().longestPath, pace.maxPath);
}

// What the player has when the menu opens; the expected purchases are worked out from it.
struct Shopping {
    const char* what;
    int gold;
    int gems;
    std::vector<int> ownedAvatars;
};

class MenuBotTest : public ::testing::TestWithParam<Shopping> {};

// The cheapest record sold for `price` that `budget` affords and is not owned; 0 when none.
template <class Record, class Price>
int Cheapest(const std::vector<Record>& records, int budget, const std::vector<int>& owned, Price price) {
    // Zero stands for nothing found, so callers test the id before they look the record up.
    int best = 0, bestPrice = INT_MAX;
    // The last record is the default, which the shop does not offer.
    for (size_t i = 0; i + 1 < records.size(); ++i) {
        const Record& r = records[i];
        const int p = price(r);
        // A price of zero or less means the record is not sold in this currency. A price equal to
        // the budget is still affordable.
        if (p <= 0 || p > budget || std::find(owned.begin(), owned.end(), r.id) != owned.end()) continue;
        // Strictly less, so of two equal prices the earlier record wins: 300, 200, 200 within a
        // budget of 500 gives the first 200. The comma keeps both assignments under the if.
        if (p < bestPrice) best = r.id, bestPrice = p;
    }
    return best;
}

// The expected purchases come from the shared catalogues, so new prices change what is expected
// along with what the bot does. Avatars cost gold and items cost gems, so neither purchase reduces
// the budget of the other.
TEST_P(MenuBotTest, BetweenRoundsTheBotBuysTheCheapestItCanAffordEquipsItAndPlays) {
    const Shopping& c = GetParam();
    harness::GameHarness game({.seed = 5, .hour = 10});
    Attributes::AddGold(c.gold);
    Attributes::AddGem(c.gems);
    // Done before the boot so that the bot finds them owned. The gold check at the end relies on
    // this call taking no gold.
    for (int id : c.ownedAvatars) Attributes::PurchaseAvatar(id);
    const int avatar =
        Cheapest(Avatars::Shared().avatars, c.gold, c.ownedAvatars, [](const Avatar& a) { return a.gold; });
    const int item = Cheapest(Items::Shared().items, c.gems, {}, [](const Item& i) { return i.gem; });
    AutoPlayer::pace = BotPace::Fast();
    AutoPlayer::viaMenu = true;
    // Two rounds wanted and one played leave one to go, so the bot shops and presses Play instead
    // of ending the run.
    AutoPlayer::roundsWanted = 2;
    AutoPlayer::stats.roundsPlayed = 1;  // back from the first round
    engine::Engine::AddSceneLoadedHook("menu-bot-test", [](engine::Scene& scene) {
        if (scene.name() == "MainMenu") scene.CreateObject("MenuBot").AddComponent<MenuBot>();
    });
    game.Boot("MainMenu");
    ASSERT_TRUE(game.StepUntilScene("GamePlay", 60 * 60)) << "it pressed Play";

    // With id 0 there is no record to look up, and the purse must stay as it was.
    const int avatarPrice = avatar ? Avatars::Shared().GetAvatarById(avatar)->gold : 0;
    const int itemPrice = item ? Items::Shared().GetItemById(item)->gem : 0;
    EXPECT_EQ(Attributes::GetGold(), c.gold - avatarPrice);
    EXPECT_EQ(Attributes::GetGem(), c.gems - itemPrice);
    // When nothing is bought the selection must still be avatar 13 and item 5, the item that means
    // none.
    EXPECT_EQ(static_cast<int>(Attributes::selectedAvatar), avatar ? avatar : 13) << "equipped at once";
    EXPECT_EQ(static_cast<int>(Attributes::selectedItem), item ? item : 5);
}

// The second purse owns avatar 1 and has no gems, so the bot must pass that avatar over and buy no
// item.
INSTANTIATE_TEST_SUITE_P(
    Purses, MenuBotTest,
    ::testing::Values(Shopping{"both", 500, 3, {}}, Shopping{"the cheapest is owned already", 500, 0, {1}},
                      Shopping{"nothing affordable", 1, 0, {}}),
    [](const ::testing::TestParamInfo<Shopping>& param) {
        // A test name allows no spaces, so the names in the list cannot be used here. These follow
        // the order of the list, and a further purse needs a name of its own, since names must be
        // unique.
        return std::string(param.index == 0 ? "Both" : param.index == 1 ? "OwnedSkipped" : "Nothing");
    });

TEST(Bot, AfterTheLastRoundTheBotEndsTheRunInTheMenuWithoutShopping) {
    harness::GameHarness game({.seed = 5, .hour = 10});
    Attributes::AddGold(1000);
    bool finished = false;
    AutoPlayer::pace = BotPace::Fast();
    AutoPlayer::viaMenu = true;
    AutoPlayer::roundsWanted = 1;
    // As many rounds played as wanted: the bot must call onFinished from the menu. Unchanged gold
    // and no purchased avatar then show that it bought nothing on the way.
    AutoPlayer::stats.roundsPlayed = 1;
    AutoPlayer::onFinished = [&finished] { finished = true; };
    engine::Engine::AddSceneLoadedHook("menu-bot-test", [](engine::Scene& scene) {
        if (scene.name() == "MainMenu") scene.CreateObject("MenuBot").AddComponent<MenuBot>();
    });
    game.Boot("MainMenu");
    ASSERT_TRUE(game.StepUntil([&finished] { return finished; }, 60 * 30, "the run ended"));
    EXPECT_EQ(Attributes::GetGold(), 1000);
    EXPECT_TRUE(Attributes::GetPurchasedAvatarsId().empty());
}

}  // namespace
