#include "round/GameManager.h"

#include <string>

#include "board/BoardManager.h"
#include "daily/DailyFarm.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "profile/Attributes.h"
#include "profile/Avatar.h"
#include "profile/Avatars.h"
#include "profile/Items.h"
#include "profile/Strings.h"
#include "round/BackGroundController.h"
#include "round/EndGameEffect.h"
#include "round/PauseController.h"
#include "round/RoundNotice.h"
#include "round/RoundTally.h"
#include "round/ScoreCalculator.h"
#include "round/UIController.h"
#include "shop/Equipped.h"
#include "social/AdsAdapter.h"
#include "sound/SoundManager.h"

namespace tumbleton {

void GameManager::Awake() {
    RoundTally::Begin();
    engine::Log::Debug("Level : " + std::to_string(static_cast<int>(Attributes::currentLevel)));
    engine::Log::Debug("Gem: " + std::to_string(Attributes::GetGem()));
}

void GameManager::Start() {
    if (AdsAdapter::Instance) AdsAdapter::Instance->RequestInterstitial();
    engine::Log::Debug("ad loadedddddddddd  ");
    currentScore = 0;
    // An equipped id that the catalogue lacks (a stale or hand-edited save) is played as the default, and
    // equipped as such, rather than as no avatar or as the catalogue's first item, whose panel the HUD
    // would show while nothing of it worked.
    if (avatars && Attributes::selectedAvatar != 0) selectedAvatar = Equipped::EquippedAvatar(*avatars);
    if (items && Attributes::selectedItem != 0) selectedItem = Equipped::EquippedItem(*items);
    // The daily farm is a level playing field: the farmer and the empty basket, whatever is equipped.
    if (DailyFarm::Playing()) {
        if (avatars) selectedAvatar = avatars->GetAvatarById(Strings::DEFAULT_AVATAR);
        if (items) selectedItem = items->GetItemById(Strings::DEFAULT_ITEM);
    }
    if (SoundManager::instance) SoundManager::instance->PlayBGM(BGM::GAME_DAY, BGM::GAME_NIGHT);
}

void GameManager::Update() {
    engine::Time::timeScale = timeScale;
    // Nobody looked at the window (another window took the focus, it was minimised): the round waits on
    // its pause panel, also when the player is back by this tick (a minimised window runs no ticks, so
    // leaving and coming back arrive together). Not the back key's one pause of the round, so it may
    // come any number of times.
    if (engine::Input::FocusLost() && RoundIsLive()) PauseRound(PauseCause::FocusLost);
    // A gamepad's Start is its back key here.
    const bool back =
        engine::Input::GetKeyDown(engine::Key::Escape) || engine::Input::GetKeyDown(engine::Key::Pause);
    if (back) AskPause();
}

void GameManager::AskPause() {
    // The result screen ends the round: there is nothing left to pause.
    if (gameState == GameState::RESULT || IsPaused()) return;
    if (paused) {
        engine::Log::Debug("Pause refused: the round's one pause was taken");
        if (RoundNotice::instance) RoundNotice::instance->Show(OnePauseText);
        return;
    }
    paused = true;
    PauseRound();
}

void GameManager::SetGameState(GameState state) {
    if (resumeState_ && state != GameState::PAUSE) {
        // Tiles land and animals fire under the panel; the round takes up from there on Continue.
        resumeState_ = state;
        resumeReacts_ = true;
        engine::Log::Debug(std::string("Game State: PAUSE, then ") + ToString(state) + " on Continue");
        return;
    }
    Enter(state);
}

bool GameManager::RoundIsLive() const {
    return gameState == GameState::PLAYING || gameState == GameState::EFFECT ||
           gameState == GameState::STARTGAMEPLAY;
}

void GameManager::PauseRound(PauseCause cause) {
    if (resumeState_ || gameState == GameState::RESULT) return;
    resumeState_ = gameState;
    Attributes::SaveTipsSeen();  // a paused page or window may be closed: the tips shown are kept
    advertOnPause_ = cause == PauseCause::BackKey;
    Enter(GameState::PAUSE);
    advertOnPause_ = true;
    if (pauseControl) pauseControl->Open();
}

void GameManager::ContinueRound() {
    if (!resumeState_) return;
    const GameState next = *resumeState_;
    const bool reacts = resumeReacts_;
    resumeState_.reset();
    resumeReacts_ = false;
    if (reacts) {
        Enter(next);
        return;
    }
    // The state paused from has had its reaction already (the board is filled, the end animation runs).
    gameState = next;
    engine::Log::Debug(std::string("Game State: ") + ToString(next));
}

void GameManager::Enter(GameState state) {
    gameState = state;
    engine::Log::Debug(std::string("Game State: ") + ToString(state));
    CheckGameStateChange();
}

void GameManager::CheckGameStateChange() {
    switch (gameState) {
        case GameState::PLAYING:
            // The board is empty only when play first starts, so this fills it once per round.
            if (BoardManager::instance && BoardManager::instance->IsEmptyBoardGameStatus())
                BoardManager::instance->BoardInit();
            break;
        case GameState::PAUSE:
            if (advertOnPause_) ShowAdvertisement();
            break;
        case GameState::GAMEOVER:
            ShowAdvertisement();
            if (endGame) endGame->Open();
            break;
        case GameState::RESULT:
            ShowResult();
            break;
        default:
            break;
    }
}

void GameManager::ShowAdvertisement() {
    // Nothing in the round waits for the advertisement; without an adapter there is none to show. The
    // daily farm shows none inside its round: whether one may show hangs on the profile's rounds and the
    // time since the last one, and the day's recording must replay to the same round in any profile.
    if (AdsAdapter::Instance && !DailyFarm::Playing()) AdsAdapter::Instance->ShowInterstitial();
    engine::Log::Debug("ad shownnnnnnnnnnn  ");
    if (AdsAdapter::Instance) AdsAdapter::Instance->RequestInterstitial();
    engine::Log::Debug("ad loadedddddddddd  ");
}

void GameManager::ShowResult() {
    if (backGround) backGround->ViewResultBackGround();
    const int score = ScoreCalculator::instance ? ScoreCalculator::instance->GetScore() : 0;
    currentScore = score;
    const int gold = CalGold(score);
    const int exp = CalExp(score);
    if (UIController::instance) UIController::instance->ShowResult(score, gold, exp);
}

int GameManager::RewardBase(int scoreGameplay) const {
    if (!selectedAvatar || selectedAvatar->id != StartScoreAvatarId) return scoreGameplay;
    // A round that somehow ends below the start score earns nothing rather than negative experience.
    return scoreGameplay > AvatarStartScore ? scoreGameplay - AvatarStartScore : 0;
}

int GameManager::CalGold(int scoreGameplay) const {
    const int base = RewardBase(scoreGameplay);
    if (base < PointsPerGold) return 0;
    // The Bear's and the Panda's share on top, worked out as the experience bonus is.
    const float bonus = effectAvatarToGold * static_cast<float>(base) / static_cast<float>(PointsPerGold);
    return base / PointsPerGold + static_cast<int>(bonus);
}

GameManager::Rewards GameManager::CalRewards(int scoreGameplay) const {
    Rewards rewards;
    rewards.base = RewardBase(scoreGameplay);
    rewards.gold = CalGold(scoreGameplay);
    rewards.goldBonus = rewards.gold - rewards.base / PointsPerGold;
    if (rewards.gold == 0) rewards.goldBonus = 0;
    rewards.exp = CalExp(scoreGameplay);
    rewards.expBonus = rewards.exp - rewards.base / PointsPerExp;
    return rewards;
}

int GameManager::CalExp(int scoreGameplay) const {
    const int base = RewardBase(scoreGameplay);
    // The bonus is worked out in single precision, as the avatar's fraction is a float.
    const float bonus = effectAvatarToExp * static_cast<float>(base) / static_cast<float>(PointsPerExp);
    return base / PointsPerExp + static_cast<int>(bonus);
}

void GameManager::Execute() {
    SetGameState(GameState::PLAYING);
}

}  // namespace tumbleton
