// The daily farm from the command line: two machines (other seeds, other hours) meet the same board and
// draws on one date; a second day keeps the streak going and a gap starts it afresh; every round is kept
// as a recording in the data folder that --replay plays to the same score.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Replay.h"
#include "RunsTheApp.h"

namespace fs = std::filesystem;

using namespace tumbleton;

namespace {

std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The value of an integer of the data store's file ("daily_streak" is kept as "daily_streak_intdata").
int Stored(const fs::path& folder, const std::string& key) {
    std::smatch m;
    const std::string text = Slurp(folder / "game_data.xml");
    if (!std::regex_search(text, m, std::regex("\"" + key + "_intdata\":\\s*(-?[0-9]+)"))) return -1;
    return std::stoi(m[1]);
}

// The rounds' own figures, every clear with its tiles, kinds and points, without the run's seed.
std::string Clears(const std::string& json) {
    const size_t at = json.find("\"clears\":");
    return at == std::string::npos ? "" : json.substr(at, json.find("]}]", at) - at);
}

std::vector<int> Scores(const std::string& json) {
    std::vector<int> scores;
    std::smatch m;
    if (!std::regex_search(json, m, std::regex("\"scores\":\\[([0-9,]*)\\]"))) return scores;
    std::stringstream list(m[1]);
    for (std::string n; std::getline(list, n, ',');) scores.push_back(std::stoi(n));
    return scores;
}

std::vector<fs::path> Tapes(const fs::path& folder) {
    std::vector<fs::path> tapes;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("daily-")) tapes.push_back(entry.path());
    std::sort(tapes.begin(), tapes.end());
    return tapes;
}

class DailyFarmRunTest : public RunsTheApp {
protected:
    // One daily round of the bot on `date`, in `folder`; the run's summary.
    std::string Daily(const std::string& date, const fs::path& folder, const std::string& seed,
                      const std::string& hour) {
        EXPECT_EQ(Run({"--headless", "--autoplay", "--bot-daily", "--date", date, "--seed", seed, "--hour",
                       hour, "--data-dir", folder.string(), "--json"}),
                  0)
            << err.str();
        return out.str();
    }
};

TEST_F(DailyFarmRunTest, TwoMachinesOnOneDayMeetTheSameBoardAndDraws) {
    const std::string here = Daily("2027-01-02", dir / "here", "1", "9");
    const std::string there = Daily("2027-01-02", dir / "there", "77", "21");
    ASSERT_FALSE(Clears(here).empty()) << here;
    EXPECT_EQ(Clears(here), Clears(there)) << "the same board, draws and bot give the same clears";
    EXPECT_EQ(Scores(here), Scores(there));
    const std::string nextDay = Daily("2027-01-03", dir / "next", "1", "9");
    EXPECT_NE(Clears(nextDay), Clears(here)) << "another day is another board";
}

TEST_F(DailyFarmRunTest, TheStreakCountsDaysInARowAndEveryRoundReplaysToItsScore) {
    const fs::path farm = dir / "farm";
    // A player of some rounds already, to whom the menu's adverts show: none shows inside a daily round,
    // so its recording replays the same in a fresh profile.
    ASSERT_EQ(Run({"--headless", "--autoplay", "--rounds", "4", "--seed", "3", "--data-dir", farm.string()}),
              0)
        << err.str();
    std::vector<int> scores;
    for (const char* date : {"2027-02-27", "2027-02-28", "2027-03-01"}) {
        const std::vector<int> s = Scores(Daily(date, farm, "5", "10"));
        ASSERT_EQ(s.size(), 1u);
        scores.push_back(s[0]);
    }
    EXPECT_EQ(Stored(farm, "stats_rounds"), 7);
    EXPECT_EQ(Stored(farm, "stats_daily_rounds"), 3);
    EXPECT_EQ(Stored(farm, "daily_streak"), 3) << "the 28th of February is followed by the 1st of March";
    EXPECT_EQ(Stored(farm, "daily_day_best"), scores.back());
    Daily("2027-03-03", farm, "5", "10");
    EXPECT_EQ(Stored(farm, "daily_streak"), 1) << "a day missed starts the streak afresh";
    EXPECT_EQ(Stored(farm, "daily_best_streak"), 3);
    EXPECT_EQ(Stored(farm, "daily_days"), 4);

    const std::vector<fs::path> tapes = Tapes(farm);
    ASSERT_EQ(tapes.size(), 4u);
    EXPECT_EQ(tapes[0].filename(), "daily-2027-02-27-001.replay");
    for (size_t i = 0; i < scores.size(); ++i) {
        // Played in a fresh folder of its own: a daily round needs none of the profile it was played in.
        ASSERT_EQ(Run({"--headless", "--replay", tapes[i].string(), "--json"}), 0) << err.str();
        EXPECT_EQ(Scores(out.str()), std::vector<int>{scores[i]}) << tapes[i];
    }
}

TEST_F(DailyFarmRunTest, ABadDateIsRefusedWithItsReason) {
    for (const char* date : {"2027-02-29", "2027-13-01", "27-01-02", "2027-1-2", "1969-12-31", "today"}) {
        EXPECT_EQ(Run({"--date", date}), 2) << date;
        EXPECT_NE(err.str().find("--date needs a date as YYYY-MM-DD"), std::string::npos) << err.str();
    }
    EXPECT_EQ(Run({"--bot-daily"}), 2);
    EXPECT_NE(err.str().find("--bot-daily only goes with --autoplay"), std::string::npos);
}

// The daily round's recording stops with the round it keeps: the bot's taps through the result and the
// menu after it (and, in a window, every round played after a daily one) are not kept in memory with it.
TEST_F(DailyFarmRunTest, TheRecordingEndsWithTheRoundItKeeps) {
    const fs::path farm = dir / "farm";
    Daily("2027-01-02", farm, "1", "9");
    const std::vector<fs::path> tapes = Tapes(farm);
    ASSERT_EQ(tapes.size(), 1u);
    std::smatch frames;
    const std::string tape = Slurp(tapes[0]);
    ASSERT_TRUE(std::regex_search(tape, frames, std::regex("\nframes ([0-9]+)\n"))) << tape.substr(0, 200);
    EXPECT_LE(Replay::SideTicks(), std::stol(frames[1])) << "ticks recorded after the round was kept";
}

}  // namespace
