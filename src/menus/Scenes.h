#pragma once

namespace tumbleton {

// The scenes, by the exact names they are loaded with. Every scene change and every scene builder names
// its scene through these constants.

class Scenes final {
public:
    static constexpr const char* STORY = "Story";      // the intro; the game opens here
    static constexpr const char* LOGIN = "Login";      // tap-to-start title
    static constexpr const char* LOADING = "Loading";  // the loading screen every transition passes
    static constexpr const char* MAIN_MENU = "MainMenu";
    static constexpr const char* GAME_PLAY = "GamePlay";       // the round
    static constexpr const char* MERGEDSCENE = "MergedScene";  // no transition loads it

    // The scenes the game is built of, in the order a first start meets them.
    static constexpr const char* All[] = {STORY, LOGIN, LOADING, MAIN_MENU, GAME_PLAY};
};

}  // namespace tumbleton
