// Recording a run and playing it again: the bot's rounds, pauses and menu trips come back to the same
// scores, the same tallies and the same profile files; a file that is no recording, or a data folder
// holding another profile, is refused before anything runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "RunsTheApp.h"

using namespace tumbleton;

namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The part of a summary that tells what the rounds did and where the profile ended (without the bot's
// own count of its pauses, which a replay has no bot to keep).
std::string Rounds(const std::string& json) {
    const size_t at = json.find("\"scores\":");
    if (at == std::string::npos) return {};
    std::string rounds = json.substr(at);
    if (const size_t pauses = rounds.find("\"pausesByPhase\":"); pauses != std::string::npos)
        rounds.erase(pauses, rounds.find('}', pauses) + 2 - pauses);
    return rounds;
}

class ReplayTest : public RunsTheApp {
protected:
    const fs::path tape = dir / "run.replay";
};

TEST_F(ReplayTest, ARecordedRunWithPausesPlaysBackToTheSameScoresAndProfile) {
    // Two rounds with the back key, Continue and lost focus at random moments, and a trip to the shop
    // between them.
    ASSERT_EQ(Run({"--headless", "--autoplay", "--random-pauses", "--rounds", "2", "--seed", "9",
                   "--data-dir", (dir / "recorded").string(), "--record", tape.string(), "--json"}),
              0)
        << err.str();
    const std::string recorded = out.str();
    ASSERT_NE(recorded.find("\"pausesByPhase\":{"), std::string::npos) << recorded;
    const std::string text = Slurp(tape);
    EXPECT_NE(text.find(" key Escape\n"), std::string::npos) << "the back key is on the tape";
    EXPECT_NE(text.find(" focus 0\n"), std::string::npos) << "and the lost focus";

    ASSERT_EQ(
        Run({"--headless", "--replay", tape.string(), "--data-dir", (dir / "replayed").string(), "--json"}),
        0)
        << err.str();
    const std::string replayed = out.str();
    EXPECT_EQ(Rounds(replayed), Rounds(recorded));
    EXPECT_NE(Rounds(replayed).find("\"perRound\":[{"), std::string::npos) << replayed;
    for (const char* file : {"game_data.xml", "game_secure_data.xml", "settings.txt"})
        EXPECT_EQ(Slurp(dir / "replayed" / file), Slurp(dir / "recorded" / file)) << file;

    // Without a data folder it plays in one of its own, to the same end.
    ASSERT_EQ(Run({"--headless", "--replay", tape.string(), "--json"}), 0) << err.str();
    EXPECT_EQ(Rounds(out.str()), Rounds(recorded));
}

TEST_F(ReplayTest, AReplayShowsTheAdvertsTheRecordingShowed) {
    // Recorded without adverts, replayed where they are on: an advert the recording never closed would
    // cover the menu's Play and the rounds would not come.
    ASSERT_EQ(Run({"--headless", "--autoplay", "--rounds", "2", "--seed", "6", "--no-ads", "--data-dir",
                   (dir / "recorded").string(), "--record", tape.string(), "--json"}),
              0)
        << err.str();
    const std::string recorded = out.str();
    EXPECT_NE(Slurp(tape).find("\nadverts off\n"), std::string::npos);
    ASSERT_EQ(Run({"--headless", "--replay", tape.string(), "--json"}), 0) << err.str();
    EXPECT_EQ(Rounds(out.str()), Rounds(recorded));
    EXPECT_EQ(Run({"--headless", "--replay", tape.string(), "--no-ads"}), 2) << "it shows what was recorded";
    EXPECT_NE(err.str().find("--replay plays a recording as it was"), std::string::npos) << err.str();
}

TEST_F(ReplayTest, AReplayNeedsTheProfileItWasRecordedFrom) {
    ASSERT_EQ(Run({"--headless", "--autoplay", "--bot-pace", "fast", "--seed", "4", "--data-dir",
                   (dir / "first").string(), "--record", tape.string()}),
              0)
        << err.str();
    const std::string before = Slurp(dir / "first" / "game_data.xml");
    // The folder has moved on by a round since: the recording does not start there.
    EXPECT_EQ(Run({"--headless", "--replay", tape.string(), "--data-dir", (dir / "first").string()}), 1);
    EXPECT_NE(err.str().find("another profile"), std::string::npos) << err.str();
    EXPECT_EQ(Slurp(dir / "first" / "game_data.xml"), before) << "nothing was played on it";
}

struct BadTape {
    const char* what;
    std::string text;
    const char* says;
};

TEST_F(ReplayTest, AFileThatIsNoRecordingIsRefusedWithWhatIsWrong) {
    const std::string head =
        "# Tumbleton replay 1\nseed 3\nhour 10\nscene MainMenu\nprofile is_played=0;\nframes 100\n";
    const std::vector<BadTape> cases{
        {"another file", "{\"current_level_intdata\":3}\n", "first line"},
        {"no head", "# Tumbleton replay 1\nseed 3\n", "head"},
        {"cut short", head + "5 down 1 2\n", "cut short"},
        {"ticks going back", head + "5 down 1 2\n4 up 1 2\nend\n", "line 8"},
        {"a tick past the end", head + "100 down 1 2\nend\n", "line 7"},
        {"an unknown event", head + "5 jump 1 2\nend\n", "line 7"},
        {"an unknown key", head + "5 key Space\nend\n", "line 7"},
        {"adverts neither on nor off", head + "adverts maybe\nend\n", "line 7"},
        {"an hour out of range",
         "# Tumbleton replay 1\nseed 3\nhour 24\nscene MainMenu\nprofile x\nframes 9\nend\n", "out of range"},
    };
    for (const BadTape& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(tape, std::ios::trunc) << c.text;
        EXPECT_EQ(Run({"--headless", "--replay", tape.string(), "--data-dir", (dir / "bad").string()}), 1);
        EXPECT_NE(err.str().find("is not a recording this game can play"), std::string::npos) << err.str();
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
        EXPECT_FALSE(fs::exists(dir / "bad" / "game_data.xml")) << "nothing ran";
    }
    EXPECT_EQ(Run({"--headless", "--replay", (dir / "missing").string()}), 1);
    EXPECT_NE(err.str().find("cannot read the recording"), std::string::npos) << err.str();
}

TEST_F(ReplayTest, AReplayTakesNoOptionThatWouldChangeTheRun) {
    for (const char* option : {"--autoplay", "--seed=3", "--scene=GamePlay", "--hour=4", "--date=2027-01-02",
                               "--frames=9", "--record=x.replay"}) {
        SCOPED_TRACE(option);
        EXPECT_EQ(Run({"--headless", "--replay", tape.string(), option}), 2);
        EXPECT_NE(err.str().find("--replay plays a recording as it was"), std::string::npos) << err.str();
    }
    EXPECT_EQ(Run({"--headless", "--bot-pace", "fast"}), 2);
    EXPECT_NE(err.str().find("--bot-pace only goes with --autoplay"), std::string::npos) << err.str();
    EXPECT_EQ(Run({"--headless", "--autoplay", "--bot-pace", "slower"}), 2);
    EXPECT_NE(err.str().find("--bot-pace needs person, slow or fast, not 'slower'"), std::string::npos)
        << err.str();
    EXPECT_EQ(Run({"--headless", "--autoplay", "--bot-shop", "spendthrift"}), 2);
    EXPECT_NE(err.str().find("--bot-shop needs cheapest, collector or saver, not 'spendthrift'"),
              std::string::npos)
        << err.str();
}

}  // namespace
