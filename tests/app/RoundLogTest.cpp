// The round's figures for --json: how long a board at rest in play gave the player no move a finger could
// make (what the balance run's "no round with more than 3 s without a move" is read from).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "RoundLog.h"
#include "RunsTheApp.h"
#include "harness/BoardDriver.h"
#include "harness/GameHarness.h"
#include "profile/utils/JsonReader.h"
#include "round/GameManager.h"

using namespace tumbleton;

namespace {

TEST(RoundLog, CountsThePlayInWhichTheBoardAtRestLeavesNoMove) {
    harness::GameHarness game{{.seed = 3, .hour = 10}};
    harness::BoardDriver board{game};
    RoundLog::Arm(3);
    game.Boot("GamePlay");
    ASSERT_TRUE(game.StepUntilState(GameState::PLAYING, 600));
    ASSERT_TRUE(game.StepUntilStill());
    game.StepSeconds(1);  // a board with moves on it: nothing counts
    // No two touching tiles of one kind, diagonals included: nothing to drag, nothing to tap.
    board.Lay({"ACACACA", "TOTOTOT", "ACACACA", "TOTOTOT", "ACACACA", "TOTOTOT", "ACACACA"});
    game.StepSeconds(2);
    board.Lay({"AAACACA", "TOTOTOT", "ACACACA", "TOTOTOT", "ACACACA", "TOTOTOT", "ACACACA"});
    game.StepSeconds(1.5f);
    board.Lay({"ACACACA", "TOTOTOT", "ACACACA", "TOTOTOT", "ACACACA", "TOTOTOT", "ACACACA"});
    game.StepSeconds(0.5f);
    GameManager::instance->SetGameState(GameState::RESULT);
    game.Step();
    RoundLog::Disarm();
    ASSERT_EQ(RoundLog::Count(), 1);
    const RoundLog::Round& round = *RoundLog::Last();
    EXPECT_NEAR(round.secondsWithoutAMove, 2.5, 0.05) << "both stretches";
    EXPECT_NEAR(round.longestWithoutAMove, 2.0, 0.05) << "the longer one";
}

class RoundLogRun : public RunsTheApp {};

// The rounds are written out as they end instead of being kept to the end: the document is still the
// one the whole-document builder printed for the same run, byte for byte. The fixture is that builder's
// output; when the play itself changes on purpose (the bot, the rules, the tuning), make it again with
// `build/tumbleton --headless --data-dir "$(mktemp -d)/data" --hour 10 --autoplay --rounds 2 --seed 11
// --json > tests/data/two-bot-rounds.json` (one line).
TEST_F(RoundLogRun, TheWrittenOutRoundsMakeTheDocumentTheWholeBuilderMade) {
    std::ifstream file(std::filesystem::path(TUMBLETON_TEST_DATA) / "two-bot-rounds.json");
    ASSERT_TRUE(file) << "tests/data/two-bot-rounds.json";
    std::stringstream fixture;
    fixture << file.rdbuf();
    ASSERT_EQ(Run({"--headless", "--data-dir", (dir / "data").string(), "--hour", "10", "--autoplay",
                   "--rounds", "2", "--seed", "11", "--json"}),
              0)
        << err.str();
    const auto parsed = Tessel::Utils::JsonReader::Read(out.str());
    ASSERT_TRUE(parsed) << parsed.error;
    const auto* document = parsed.value->As<Tessel::Utils::JsonObject>();
    ASSERT_NE(document, nullptr);
    const auto* rounds = document->Find("perRound");
    ASSERT_TRUE(rounds && rounds->As<Tessel::Utils::JsonValue::List>());
    EXPECT_EQ(rounds->As<Tessel::Utils::JsonValue::List>()->size(), 2u);
    EXPECT_EQ(out.str(), fixture.str());
}

}  // namespace
