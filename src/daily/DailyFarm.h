#pragma once
// The daily farm: one round a day on a board every player meets alike that day. Its seed is made of
// the date alone; it plays without avatar or item (a level playing field) and without the first visit's
// lesson; it keeps its own best, the day's best and a streak of consecutive days played in the data
// store, settled with the round in the round's one write. Each daily round is recorded in the data
// folder (the --record format, kept by the app's tape keeper) so that --replay plays it to the same
// score; the newest KeptTapes recordings stay.
//
//   DailyFarm::Choose(DailyDate::Today());   // the menu's Daily farm button, then load the round
//   if (DailyFarm::Playing()) ...            // the round's builders and rules
//   DailyFarm::Settled s = DailyFarm::Settle(score);  // the result screen, inside the round's write
//   SocialMenu::Play -> DailyFarm::Leave();   // an ordinary round again

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "daily/DailyDate.h"

namespace tumbleton {

class DailyFarm final {
public:
    // Data store keys (the store adds its type suffix).
    static constexpr const char* DATA_LAST_DAY = "daily_last_day";  // "YYYY-MM-DD" of the last daily round
    static constexpr const char* DATA_DAY_BEST = "daily_day_best";  // the best score of that day
    static constexpr const char* DATA_DAY_TRIES = "daily_day_tries";
    static constexpr const char* DATA_STREAK = "daily_streak";  // consecutive days up to the last day
    static constexpr const char* DATA_BEST_STREAK = "daily_best_streak";
    static constexpr const char* DATA_BEST = "daily_best";  // the best daily score of all days
    static constexpr const char* DATA_DAYS = "daily_days";  // days the farm was played

    static constexpr int KeptTapes = 30;
    static constexpr const char* TapePrefix = "daily-";
    static constexpr const char* TapeSuffix = ".replay";

    // The rounds from now on are the daily farm of `date` (until Leave).
    static void Choose(const DailyDate& date);
    static void Leave();
    static bool Playing();
    static const DailyDate& Date();  // the chosen date; meaningful while Playing

    // The avatar and item ids a round plays with: the equipped ones, or the defaults on the daily farm.
    static int RoundAvatar();
    static int RoundItem();

    // The day's seed: the same on every machine (FNV-1a of the date's text).
    static uint64_t SeedOf(const DailyDate& date);

    struct Record {
        std::string lastDay;
        int dayBest = 0;
        int dayTries = 0;
        int streak = 0;
        int bestStreak = 0;
        int best = 0;
        int days = 0;
        // The streak as it stands on `today`: kept while the last day is today or yesterday, else 0.
        int StreakOn(const DailyDate& today) const;
        // The day's best when the last day is `day`, else 0.
        int BestOn(const DailyDate& day) const;
    };
    static Record Stored();

    struct Settled {
        DailyDate date;
        int score = 0;
        int dayBest = 0;
        int streak = 0;
        bool newDayBest = false;  // the best of the day (also the day's first round)
        bool newBest = false;     // the best daily round of all days
        int tries = 0;            // rounds of the farm this day, this one included
    };
    // Stores the round of the chosen date: the day's best, the streak, the all-time best; then hands the
    // recording's path to the tape keeper and prunes the oldest recordings beyond KeptTapes.
    static Settled Settle(int score);
    // The last settled daily round of this run, and the text Invite and Share offer for it (DailyShare),
    // set by the result screen.
    static const std::optional<Settled>& LastSettled();
    static void SetShareText(std::string text);
    static const std::string& ShareText();

    // Writes the current daily round's recording to the path; set by the app, none in tests.
    using TapeKeeper = std::function<bool(const std::filesystem::path&)>;
    static void SetTapeKeeper(TapeKeeper keeper);
    // The recordings in the data folder, oldest first.
    static std::vector<std::filesystem::path> Tapes();
    static std::string TapeName(const DailyDate& date, int tries);
    // Forgets the choice and the last round (a new run; tests).
    static void Reset();
};

}  // namespace tumbleton
