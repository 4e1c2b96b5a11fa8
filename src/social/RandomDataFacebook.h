#pragma once
// RandomDataFacebook: the leaderboard of the "MainMenu" scene, made up around the player. No online
// service supplies other players: at its start the generator makes the player's own row (level and high
// score from the profile) and, around it, three to six better and the rest worse made-up rows, ten in
// all, ranked by high score with places 1 to 10. Every visit to the menu makes new rows.
//
// With the network reachable and the stored logged-in flag set, real social data is meant to be used
// (isConnection): nothing is made up and the lists stay empty. Nothing in the game sets that flag.
//
//   auto& random = menuObject.AddComponent<RandomDataFacebook>();   // before the views that read it
//   UserRows rows = random.RandomData();                           // a fresh ranked list

#include "platform/core/Component.h"
#include "platform/core/Slot.h"
#include "social/UserInfo.h"

namespace tumbleton {

class RandomDataFacebook final : public engine::Component {
public:
    static inline engine::Slot<RandomDataFacebook> instance;
    bool isConnection = false;         // real social data is to be used: nothing is made up
    UserRows listUserInfo;             // empty until made
    std::shared_ptr<UserInfo> meInfo;  // the player's own row; absent until made

    // Makes the player's row and the first ranked list, unless real data is to be used. On waking, not at
    // the first tick: the tabs that read the rows may start in the same tick as the generator would.
    void Awake() override;
    // The made-up farmers hold still: their draws come from a generator seeded by the calendar day and
    // the player's level and high score, so they change the next day or when the player's own figures do,
    // not on every visit to the menu. (The game's shared sequence is left as it was.)
    static uint64_t LeaderboardSeed();

    // A new row for the player: 3 to 6 rows to be better, the profile's level and high score.
    std::shared_ptr<UserInfo> GetMeInfo() const;
    // A fresh ranked list around meInfo (which it renumbers), or nothing when isConnection is set or no
    // player row is made.
    UserRows RandomData();
    // One made-up row better (level L..L+29, high score H..H+49999) or worse (level L/2..L-1, high score
    // H/2..H-1; 0 for H = 0) than the player.
    std::shared_ptr<UserInfo> RandomUserInfoHigher() const;
    std::shared_ptr<UserInfo> RandomUserInfoLower() const;
    // Best high score first, by exchange sort: equal scores are never swapped with each other.
    static UserRows& Sort(UserRows& list);
    // Places 1, 2, ... in list order.
    static UserRows& SetMedal(UserRows& list);

    const UserRows& GetList() const { return listUserInfo; }
    std::shared_ptr<UserInfo> GetMe() const { return meInfo; }

    // Rows the list holds in all: the player, its better rows and the worse rows that fill up to ten.
    static constexpr int ListSize = 10;
};

}  // namespace tumbleton
