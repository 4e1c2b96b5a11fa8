// The game's run-wide state above the profile: the board's data as read, the landing protocol's counters and
// observer list, the combo window, the bottle's kind, the run flags of the menus, the bot's budget and
// tallies, the daily farm's choice and pinned date. (The named slots need nothing: they read as empty once
// their scene is gone.) Linked into every test program of the game layer and above.

#include "board/Block.h"
#include "board/BoardAssets.h"
#include "daily/DailyFarm.h"
#include "effects/Bottle.h"
#include "farm/Farm.h"
#include "harness/RunWideState.h"
#include "menus/ButtonController.h"
#include "menus/LoadingScreen.h"
#include "menus/MainMenu.h"
#include "menus/Scenes.h"
#include "round/ComboManager.h"
#include "round/RoundTally.h"
#include "scenes/bot/AutoPlayer.h"
#include "scenes/bot/PauseMaker.h"
#include "social/RankingController.h"

namespace tumbleton {

namespace {

void ResetGame() {
    tumbleton::BoardAssets::Forget();  // read again from the asset folder the next test sets
    Block::observers.clear();
    Block::numBlock = 0;
    Block::numHandled = -1;
    ComboManager::timeCombo = 3;
    RoundTally::Begin();
    Bottle::eatType = BlockType::Carrot;
    LoadingScreen::sceneToLoad = Scenes::MAIN_MENU;
    MainMenu::firstTimePlaying = true;
    ButtonController::CheckLoad = true;
    AutoPlayer::roundsWanted = 1;
    AutoPlayer::randomPauses = false;
    AutoPlayer::viaMenu = false;
    AutoPlayer::pace = BotPace::Person();
    AutoPlayer::input = BotInput::Pointer;
    BotKeys::press = nullptr;
    AutoPlayer::shop = BotShop::Cheapest;
    AutoPlayer::daily = false;
    AutoPlayer::stats = {};
    PauseMaker::pausedIn = {};
    AutoPlayer::onFinished = nullptr;
    RankingController::instance().Reset();
    tumbleton::DailyFarm::Reset();
    tumbleton::DailyFarm::SetTapeKeeper(nullptr);
    tumbleton::DailyDate::Unpin();
    tumbleton::Farm::SetCollection({}, {});
}

[[maybe_unused]] const bool registered = harness::RunWideState::Add("game", ResetGame);

}  // namespace

}  // namespace tumbleton
