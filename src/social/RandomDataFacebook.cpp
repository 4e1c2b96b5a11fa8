#include "social/RandomDataFacebook.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

#include "daily/DailyDate.h"
#include "platform/core/Random.h"
#include "profile/Attributes.h"
#include "social/ConnectInternet.h"

namespace tumbleton {

namespace {

// A random integer in [low, low + span), the top kept within int: a high score near the top of the
// range has fewer better scores above it, not scores that wrap round to negative ones.
int FromUpTo(int low, int span) {
    const int64_t high = std::min<int64_t>(int64_t{low} + span, INT_MAX);
    return engine::Random::Range(low, static_cast<int>(high));
}

// A random integer in [half of value, value); value itself when that range is empty (value 0).
int BelowDownToHalf(int value) {
    const int half = static_cast<int>(value * 0.5);  // truncated toward zero
    return engine::Random::Range(half, value);
}

}  // namespace

void RandomDataFacebook::Awake() {
    listUserInfo.clear();
    if (ConnectInternet::IsInternetConnection()) {
        isConnection = Attributes::IsLogginFacebook();
        if (isConnection) return;
    } else {
        isConnection = false;
    }
    const engine::Random::Scoped still(LeaderboardSeed());
    meInfo = GetMeInfo();
    listUserInfo = RandomData();
}

uint64_t RandomDataFacebook::LeaderboardSeed() {
    const auto day = static_cast<uint64_t>(DailyDate::Today().DayNumber());
    const auto level = static_cast<uint64_t>(static_cast<uint32_t>(Attributes::GetCurrentLevel()));
    const auto best = static_cast<uint64_t>(static_cast<uint32_t>(Attributes::GetHighScore()));
    return (day * 0x9e3779b97f4a7c15ull) ^ (level << 40) ^ best ^ 0x1ead'b0a2dull;
}

std::shared_ptr<UserInfo> RandomDataFacebook::GetMeInfo() const {
    auto me = std::make_shared<UserInfo>();
    me->medal = engine::Random::Range(3, 7);
    me->level = Attributes::GetCurrentLevel();
    me->highScore = Attributes::GetHighScore();
    me->rank = 0;
    return me;
}

UserRows RandomDataFacebook::RandomData() {
    if (isConnection || !meInfo) return {};
    UserRows list{meInfo};
    // The count of better rows is whatever the player's row says: its place in the last list, once one
    // has been ranked. A count past the list's size still makes that many better rows and no worse one.
    const int better = std::max(0, meInfo->medal);
    for (int i = 0; i < better; ++i) list.push_back(RandomUserInfoHigher());
    if (better + 1 <= ListSize - 1)
        for (int i = 0; i < ListSize - 1 - better; ++i) list.push_back(RandomUserInfoLower());
    Sort(list);
    SetMedal(list);
    return list;
}

std::shared_ptr<UserInfo> RandomDataFacebook::RandomUserInfoHigher() const {
    auto row = std::make_shared<UserInfo>();
    const int level = meInfo ? meInfo->level : Attributes::GetCurrentLevel();
    const int highScore = meInfo ? meInfo->highScore : Attributes::GetHighScore();
    row->level = FromUpTo(level, 30);
    row->highScore = FromUpTo(highScore, 50000);
    return row;
}

std::shared_ptr<UserInfo> RandomDataFacebook::RandomUserInfoLower() const {
    auto row = std::make_shared<UserInfo>();
    const int level = meInfo ? meInfo->level : Attributes::GetCurrentLevel();
    const int highScore = meInfo ? meInfo->highScore : Attributes::GetHighScore();
    row->level = BelowDownToHalf(level);
    row->highScore = BelowDownToHalf(highScore);
    return row;
}

UserRows& RandomDataFacebook::Sort(UserRows& list) {
    for (size_t i = 0; i + 1 < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j)
            if (list[i]->highScore < list[j]->highScore) std::swap(list[i], list[j]);
    return list;
}

UserRows& RandomDataFacebook::SetMedal(UserRows& list) {
    for (size_t k = 0; k < list.size(); ++k) list[k]->medal = static_cast<int>(k) + 1;
    return list;
}

}  // namespace tumbleton
