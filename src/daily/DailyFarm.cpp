/*
 * Holds the choice of a daily round for the running program and books its result in the data
 * store. Choose sets the date under which Settle later files the score, so it has to come first;
 * Leave clears only the playing flag. Settle reads the stored record, brings the day, streak and
 * bests up to date, writes them back, and then has the recording kept and old ones pruned. The
 * choice, last result, share text and tape keeper share one static state.
 */
#include "daily/DailyFarm.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "platform/core/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/device/WriteBatch.h"
#include "profile/Attributes.h"
#include "profile/Strings.h"
#include "profile/utils/DataManager.h"

namespace tumbleton {
namespace {

struct State {
    bool playing = false;
    DailyDate date;
    std::optional<DailyFarm::Settled> last;
    DailyFarm::TapeKeeper keeper;
    std::string shareText;
};

State& S() {
    static State s;
    return s;
}

Tessel::Utils::DataManager& Store() {
    return Tessel::Utils::DataManager::instance();
}

// The recordings are among the data folder's own files, which no output of the game may overwrite.
constexpr engine::DataFolder::NamePattern TapeNames = engine::DataFolder::OwnPatterns[0];
// Stops the build if the first own pattern and the two affixes part ways; Tapes would then look
// for names that TapeName does not write.
static_assert(TapeNames.prefix == std::string_view(DailyFarm::TapePrefix) &&
                  TapeNames.suffix == std::string_view(DailyFarm::TapeSuffix),
              "the daily recordings are files the game keeps");

bool IsTapeName(const std::string& name) {
    return TapeNames.Matches(name);
}

void PruneTapes() {
    std::vector<std::filesystem::path> tapes = DailyFarm::Tapes();
    // Without this return the unsigned subtraction would wrap when there are fewer than KeptTapes.
    // With 32 recordings extra is 2, and the two at the front, the oldest, go.
    if (tapes.size() <= static_cast<size_t>(DailyFarm::KeptTapes)) return;
    const size_t extra = tapes.size() - DailyFarm::KeptTapes;
    for (size_t i = 0; i < extra; ++i) {
        // With the error code a failed removal is logged and the loop carries on instead of
        // throwing.
        std::error_code ec;
        std::filesystem::remove(tapes[i], ec);
        if (ec)
            engine::Log::Error("cannot remove the old daily recording " + tapes[i].string() + ": " +
                               ec.message());
    }
}

}  // namespace

void DailyFarm::Choose(const DailyDate& date) {
    S().playing = true;
    S().date = date;
}

void DailyFarm::Leave() {
    S().playing = false;
}

bool DailyFarm::Playing() {
    return S().playing;
}

const DailyDate& DailyFarm::Date() {
    return S().date;
}

int DailyFarm::RoundAvatar() {
    return Playing() ? Strings::DEFAULT_AVATAR : static_cast<int>(Attributes::selectedAvatar);
}

int DailyFarm::RoundItem() {
    return Playing() ? Strings::DEFAULT_ITEM : static_cast<int>(Attributes::selectedItem);
}

// The phrase, the date's format and both constants all shape the seed, so changing one of them
// changes the seeds of the days.
uint64_t DailyFarm::SeedOf(const DailyDate& date) {
    uint64_t hash = 1469598103934665603ull;
    for (char c : "tumbleton daily farm " + date.ToString()) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

int DailyFarm::Record::StreakOn(const DailyDate& today) const {
    const auto last = DailyDate::Parse(lastDay);
    if (!last) return 0;
    // With the last round on 2 January, the streak stands on the 2nd and 3rd and reads 0 from the
    // 4th. A date before the last day gives a negative number and also reads 0.
    const long apart = DailyDate::DaysBetween(*last, today);
    return apart == 0 || apart == 1 ? streak : 0;
}

int DailyFarm::Record::BestOn(const DailyDate& day) const {
    return lastDay == day.ToString() ? dayBest : 0;
}

DailyFarm::Record DailyFarm::Stored() {
    const auto& store = Store();
    Record r;
    r.lastDay = store.GetString(DATA_LAST_DAY);
    r.dayBest = store.GetInt(DATA_DAY_BEST);
    r.dayTries = store.GetInt(DATA_DAY_TRIES);
    r.streak = store.GetInt(DATA_STREAK);
    r.bestStreak = store.GetInt(DATA_BEST_STREAK);
    r.best = store.GetInt(DATA_BEST);
    r.days = store.GetInt(DATA_DAYS);
    return r;
}

DailyFarm::Settled DailyFarm::Settle(int score) {
    engine::WriteBatch batch;  // joins the round's write when there is one
    Record r = Stored();
    // The chosen date and not the clock's, so a round finished after midnight still counts for the
    // day it was started for.
    const DailyDate today = S().date;
    Settled s;
    s.date = today;
    s.score = score;
    // Only the first round on a new date touches the streak and the count of days; later rounds of
    // that date skip this. The old lastDay must be parsed before it is overwritten below.
    if (r.lastDay != today.ToString()) {
        const auto last = DailyDate::Parse(r.lastDay);
        // A day after the last one keeps the streak going; a gap (or a clock set back) starts afresh.
        r.streak = last && DailyDate::DaysBetween(*last, today) == 1 ? r.streak + 1 : 1;
        r.dayBest = 0;
        r.dayTries = 0;
        r.days += 1;
        r.lastDay = today.ToString();
    }
    r.dayTries += 1;
    // Both flags are set before the bests are raised, since afterwards no score could exceed them.
    // With a day's best of 400 and an overall best of 900, a second round of 500 sets newDayBest
    // but not newBest.
    s.newDayBest = r.dayTries == 1 || score > r.dayBest;
    // The very first daily round counts as the best of all even with a score of 0.
    s.newBest = r.days == 1 && r.dayTries == 1 ? true : score > r.best;
    r.dayBest = std::max(r.dayBest, score);
    r.best = std::max(r.best, score);
    r.bestStreak = std::max(r.bestStreak, r.streak);
    auto& store = Store();
    store.AddString(DATA_LAST_DAY, r.lastDay);
    store.AddInt(DATA_DAY_BEST, r.dayBest);
    store.AddInt(DATA_DAY_TRIES, r.dayTries);
    store.AddInt(DATA_STREAK, r.streak);
    store.AddInt(DATA_BEST_STREAK, r.bestStreak);
    store.AddInt(DATA_BEST, r.best);
    store.AddInt(DATA_DAYS, r.days);
    s.dayBest = r.dayBest;
    s.streak = r.streak;
    s.tries = r.dayTries;
    S().last = s;
    engine::Log::Debug("Daily farm " + today.ToString() + ": score " + std::to_string(score) +
                       ", day's best " + std::to_string(s.dayBest) + ", streak " + std::to_string(s.streak));
    if (S().keeper && engine::DataFolder::Writable()) {
        const std::filesystem::path tape = engine::DataFolder::Path() / TapeName(today, s.tries);
        // Old recordings are pruned only after the keeper reports success, so a failed write does
        // not cost an older one.
        if (S().keeper(tape)) PruneTapes();
    }
    return s;
}

const std::optional<DailyFarm::Settled>& DailyFarm::LastSettled() {
    return S().last;
}

void DailyFarm::SetShareText(std::string text) {
    S().shareText = std::move(text);
}

const std::string& DailyFarm::ShareText() {
    return S().shareText;
}

void DailyFarm::SetTapeKeeper(TapeKeeper keeper) {
    S().keeper = std::move(keeper);
}

std::vector<std::filesystem::path> DailyFarm::Tapes() {
    std::vector<std::filesystem::path> tapes;
    std::error_code ec;
    // Given the error code, a folder that cannot be opened yields an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(engine::DataFolder::Path(), ec))
        if (entry.is_regular_file(ec) && IsTapeName(entry.path().filename().string()))
            tapes.push_back(entry.path());
    // The names sort by date and the day's round.
    std::sort(tapes.begin(), tapes.end());
    return tapes;
}

std::string DailyFarm::TapeName(const DailyDate& date, int tries) {
    char number[16];
    // The zero padding makes text order follow the round number, 009 before 010, which the sort in
    // Tapes relies on. Rounds past 999 share the number 999.
    std::snprintf(number, sizeof number, "%03d", std::clamp(tries, 0, 999));
    return std::string(TapePrefix) + date.ToString() + "-" + number + TapeSuffix;
}

// The date and the tape keeper stay set, and the data store is not touched.
void DailyFarm::Reset() {
    S().playing = false;
    S().last.reset();
    S().shareText.clear();
}

}  // namespace tumbleton
