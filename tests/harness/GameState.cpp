// The game's run-wide state above the profile: the landing protocol's counters and observer list, the
// run flags of the menus, the bot's budget and tallies, and the named slots of the scene's components.
// Linked into every test program of the game layer and above.

#include <string>
#include <vector>

#include "board/Block.h"
#include "board/BlockMaker.h"
#include "board/BoardManager.h"
#include "board/EventController.h"
#include "board/LineRenderPooling.h"
#include "effects/Bottle.h"
#include "effects/CarController.h"
#include "effects/ItemEffect.h"
#include "effects/Scaresrow.h"
#include "effects/Scythe.h"
#include "harness/RunWideState.h"
#include "menus/ButtonController.h"
#include "menus/LoadingScreen.h"
#include "menus/MainMenu.h"
#include "menus/PopupController.h"
#include "round/ComboManager.h"
#include "round/GameManager.h"
#include "round/HUDController.h"
#include "round/LoadTime.h"
#include "round/ScoreCalculator.h"
#include "round/UIController.h"
#include "scenes/bot/AutoPlayer.h"
#include "shop/InventoryController.h"
#include "shop/TopBarStatus.h"
#include "sound/SoundManager.h"

namespace {

void ResetGame() {
    Block::observers.clear();
    Block::numBlock = 0;
    Block::numHandled = -1;
    ComboManager::timeCombo = 3;
    Bottle::eatType = BlockType::Carrot;
    LoadingScreen::sceneToLoad = "MainMenu";
    MainMenu::firstTimePlaying = true;
    ButtonController::CheckLoad = true;
    AutoPlayer::roundsWanted = 1;
    AutoPlayer::stats = {};
    AutoPlayer::onFinished = nullptr;
}

// Every slot is emptied by its component's OnDestroy, so after an unload each must read as empty.
std::vector<std::string> FilledSlots() {
    std::vector<std::string> filled;
    auto check = [&filled](bool full, const char* name) {
        if (full) filled.emplace_back(name);
    };
    check(static_cast<bool>(BoardManager::instance), "BoardManager::instance");
    check(static_cast<bool>(BlockMaker::instance), "BlockMaker::instance");
    check(static_cast<bool>(EventController::instance), "EventController::instance");
    check(static_cast<bool>(LineRenderPooling::current), "LineRenderPooling::current");
    check(static_cast<bool>(ItemEffect::instance), "ItemEffect::instance");
    check(static_cast<bool>(Scythe::instance), "Scythe::instance");
    check(static_cast<bool>(Bottle::instance), "Bottle::instance");
    check(static_cast<bool>(Scaresrow::instance), "Scaresrow::instance");
    check(static_cast<bool>(CarController::instance), "CarController::instance");
    check(static_cast<bool>(GameManager::instance), "GameManager::instance");
    check(static_cast<bool>(ScoreCalculator::instance), "ScoreCalculator::instance");
    check(static_cast<bool>(ComboManager::instance), "ComboManager::instance");
    check(static_cast<bool>(LoadTime::instance), "LoadTime::instance");
    check(static_cast<bool>(HUDController::instance), "HUDController::instance");
    check(static_cast<bool>(UIController::instance), "UIController::instance");
    check(static_cast<bool>(ButtonController::instance), "ButtonController::instance");
    check(static_cast<bool>(MainMenu::instance), "MainMenu::instance");
    check(static_cast<bool>(PopupController::instance), "PopupController::instance");
    check(static_cast<bool>(InventoryController::instance), "InventoryController::instance");
    check(static_cast<bool>(TopBarStatus::instance), "TopBarStatus::instance");
    check(static_cast<bool>(SoundManager::instance), "SoundManager::instance");
    return filled;
}

[[maybe_unused]] const bool registered = harness::RunWideState::Add("game", ResetGame);
[[maybe_unused]] const bool checked = harness::RunWideState::AddCheck("game slots", FilledSlots);

}  // namespace
