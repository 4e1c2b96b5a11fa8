// The daily farm's rules: dates as the command line takes them, the day's seed, the streak over days in
// a row, a gap or a clock set back, the day's best, the recordings kept (the newest 30), and the share
// text.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "daily/DailyDate.h"
#include "daily/DailyFarm.h"
#include "daily/DailyShare.h"
#include "harness/TestCore.h"
#include "round/RoundTally.h"

using namespace tumbleton;

namespace {

// Plays rounds on chosen days and checks what the daily farm keeps from them, along with the date
// arithmetic and share text it rests on. D turns a date literal into a DailyDate and takes the
// value unchecked, so it is for valid dates; refused ones go to Parse directly. Play chooses the
// day and settles a score on it, and the streak, day's best and recordings build up from one call
// to the next. The order of the calls within a test is therefore part of what it checks.
DailyDate D(const char* text) {
    return DailyDate::Parse(text).value();
}

class DailyFarmTest : public ::testing::Test {
protected:
    DailyFarm::Settled Play(const char* date, int score) {
        // Choose comes first because Settle takes only the score: the day it books the round under
        // is the one chosen last.
        DailyFarm::Choose(D(date));
        return DailyFarm::Settle(score);
    }
    harness::TestCore core;
};

TEST_F(DailyFarmTest, DatesAreRealCalendarDays) {
    struct Case {
        const char* text;
        bool good;
    };
    // 2000 is a leap year because 400 divides it, while 2100 is divisible by 100 only. The short
    // month, the trailing x and the plus sign would get past a lenient number parser.
    for (const Case& c : {Case{"2027-01-02", true},
                          {"2028-02-29", true},
                          {"2000-02-29", true},
                          {"2100-02-29", false},
                          {"2027-02-29", false},
                          {"2027-04-31", false},
                          {"2027-00-10", false},
                          {"2027-1-02", false},
                          {"2027-01-02x", false},
                          {"1969-12-31", false},
                          {"+027-01-02", false},
                          {"", false}})
        EXPECT_EQ(DailyDate::Parse(c.text).has_value(), c.good) << c.text;
    EXPECT_EQ(D("2027-01-02").ToString(), "2027-01-02");
    EXPECT_EQ(D("1970-01-01").DayNumber(), 0);
    EXPECT_EQ(DailyDate::DaysBetween(D("2027-12-31"), D("2028-01-01")), 1);
    // Two days, not one, because 29 February 2028 lies between them.
    EXPECT_EQ(DailyDate::DaysBetween(D("2028-02-28"), D("2028-03-01")), 2);
    DailyDate::Pin(D("2030-05-06"));
    EXPECT_EQ(DailyDate::Today(), D("2030-05-06"));
}

TEST_F(DailyFarmTest, EachDayHasItsOwnSeedTheSameEverywhere) {
    EXPECT_EQ(DailyFarm::SeedOf(D("2027-01-02")), DailyFarm::SeedOf(D("2027-01-02")));
    EXPECT_NE(DailyFarm::SeedOf(D("2027-01-02")), DailyFarm::SeedOf(D("2027-01-03")));
    // The same day and month a year apart, so the year has to enter the seed too.
    EXPECT_NE(DailyFarm::SeedOf(D("2027-01-02")), DailyFarm::SeedOf(D("2028-01-02")));
}

TEST_F(DailyFarmTest, TheStreakCountsDaysInARowAndTheDayKeepsItsBest) {
    EXPECT_EQ(Play("2027-01-30", 500).streak, 1);
    const DailyFarm::Settled again = Play("2027-01-30", 300);
    EXPECT_EQ(again.streak, 1) << "a second round the same day is no new day";
    EXPECT_EQ(again.dayBest, 500);
    EXPECT_FALSE(again.newDayBest);
    EXPECT_EQ(again.tries, 2);
    const DailyFarm::Settled next = Play("2027-01-31", 200);
    EXPECT_EQ(next.streak, 2);
    EXPECT_EQ(next.dayBest, 200) << "a new day starts its own best";
    EXPECT_TRUE(next.newDayBest);
    EXPECT_EQ(Play("2027-02-01", 900).streak, 3);
    EXPECT_EQ(DailyFarm::Stored().StreakOn(D("2027-02-02")), 3) << "kept through the next day";
    EXPECT_EQ(DailyFarm::Stored().StreakOn(D("2027-02-03")), 0) << "and lost after a day without";
    EXPECT_EQ(Play("2027-02-05", 100).streak, 1);
    EXPECT_EQ(Play("2027-01-01", 100).streak, 1) << "a clock set back starts afresh";
    const DailyFarm::Record r = DailyFarm::Stored();
    EXPECT_EQ(r.bestStreak, 3);
    EXPECT_EQ(r.best, 900);
    // Five different dates were played; the second round on 30 January adds none, and the day
    // reached by setting the clock back counts.
    EXPECT_EQ(r.days, 5);
}

TEST_F(DailyFarmTest, TheNewestThirtyRecordingsAreKept) {
    int written = 0;
    DailyFarm::SetTapeKeeper([&written](const std::filesystem::path& file) {
        std::ofstream(file) << "a recording\n";
        ++written;
        return true;
    });
    for (int day = 1; day <= 28; ++day) {
        // The day is padded to two digits because Parse refuses a single-digit field.
        const std::string date = "2027-03-" + std::string(day < 10 ? "0" : "") + std::to_string(day);
        Play(date.c_str(), day);
        if (day % 7 == 0) Play(date.c_str(), day);  // a second round that day
    }
    // 28 first rounds and four second ones, on days 7, 14, 21 and 28.
    EXPECT_EQ(written, 32);
    const auto tapes = DailyFarm::Tapes();
    ASSERT_EQ(tapes.size(), 30u);
    // Two of the 32 recordings have to go, the oldest, those of 1 and 2 March. The list runs from
    // oldest to newest, and the suffix numbers the rounds of a day.
    EXPECT_EQ(tapes.front().filename(), "daily-2027-03-03-001.replay");
    EXPECT_EQ(tapes.back().filename(), "daily-2027-03-28-002.replay");
}

TEST_F(DailyFarmTest, TheShareTextTellsTheRoundInALine) {
    RoundTally tally;
    tally.longestPath = 9;
    tally.bestMultiplier = 12;
    // Carrot is in two of the three clears, yet the expected text ends in CA, naming it once.
    tally.clears = {
        {6, {BlockType::Carrot}, 1, 240}, {3, {BlockType::Apple}, 1, 120}, {4, {BlockType::Carrot}, 2, 320}};
    DailyFarm::Settled round;
    round.date = D("2027-01-02");
    round.score = 184320;
    round.streak = 3;
    const auto emoji = [](BlockType kind) {
        return kind == BlockType::Carrot ? std::string("C") : std::string("A");
    };
    EXPECT_EQ(tumbleton::DailyShare::Text(round, tally, emoji),
              "Tumbleton daily farm 2027-01-02: 184320 points, longest path 9, best combo x12, 3 days in a "
              "row\nCA");
}

}  // namespace
