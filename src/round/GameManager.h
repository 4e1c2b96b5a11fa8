#pragma once
// GameManager: the round state machine of the gameplay scene. Every change of state goes through
// SetGameState, which logs it and runs the reaction of the new state: filling the board when play
// first starts, the advertising steps on pause and game over, the end-of-round animation, the rewards
// at RESULT. Its frame step imposes the time scale and pauses on the first back key of the scene.

#include <optional>

#include "board/BlockObserver.h"
#include "platform/core/Component.h"
#include "platform/core/Slot.h"
#include "round/GameState.h"

namespace tumbleton {

class Avatar;
class Avatars;
class BackGroundController;
class EndGameEffect;
class Item;
class Items;
class PauseController;

class GameManager final : public engine::Component, public BlockObserver {
public:
    float timeScale = 1;  // imposed on the engine every frame
    static inline engine::Slot<GameManager> instance;
    int32_t currentScore = 0;                  // the round's score as handed to the result; set at RESULT
    float effectAvatarToExp = 0;               // experience bonus fraction of the avatar power
    float effectAvatarToGold = 0;              // gold bonus fraction of the avatar power
    GameState gameState = GameState::PLAYING;  // PLAYING until the countdown sets STARTGAMEPLAY
    const Avatars* avatars = nullptr;          // the catalogues; not owned
    const Items* items = nullptr;
    const Avatar* selectedAvatar = nullptr;  // the round's avatar record, looked up at start; may be null
    const Item* selectedItem = nullptr;      // the round's item record, looked up at start; may be null
    engine::Ref<BackGroundController> backGround;
    engine::Ref<EndGameEffect> endGame;
    bool paused = false;  // set by the first back key of the scene, never cleared: it pauses once
    engine::Ref<PauseController> pauseControl;

    // Stores the state, logs "Game State: <NAME>" and runs its reaction. No transition is refused;
    // setting the current state again runs its reaction again. Re-entrant; the last call wins.
    // While the round is paused, a change the round makes by itself (a landing, the next animal of a
    // chain, an item, the countdown's last step, the end of the round) is kept for Continue instead: the
    // round stays in PAUSE, so nothing that waits for PLAYING runs under the pause panel, and nothing of
    // what is still settling is lost.
    void SetGameState(GameState state);
    // Why the round pauses: the player pressed the back key, or nobody is looking at the window.
    enum class PauseCause { BackKey, FocusLost };
    // The pause path, for the back key and for losing the window's focus: the round's state is kept for
    // Continue, the round enters PAUSE and the pause panel opens. Only the back key's pause shows an
    // interstitial: a player who only looked at another window is not met by an advertisement. Does
    // nothing while already paused or once the result is shown.
    void PauseRound(PauseCause cause = PauseCause::BackKey);
    // The back key and the pause button on the round's top bar: the round's one pause (`paused`). A
    // second ask is refused, and the round says so in one line ("One pause a round") instead of
    // nothing; asked at the result, or while the panel is open, it does nothing.
    void AskPause();
    static constexpr const char* OnePauseText = "One pause a round";
    // Continue: back to the state the round was paused from, or to the one it reached under the panel
    // (EFFECT while anything still falls or fires, PLAYING once all has settled, GAMEOVER at the end),
    // whose reaction then runs. Does nothing when the round is not paused.
    void ContinueRound();
    bool IsPaused() const { return resumeState_.has_value(); }
    // The reaction to the current state.
    void CheckGameStateChange();
    // The avatar power's bonus fractions on this round's rewards (set when the board is first filled).
    void SetAvatarExpBonus(float fraction) { effectAvatarToExp = fraction; }
    void SetAvatarGoldBonus(float fraction) { effectAvatarToGold = fraction; }
    // The rewards of a round's score: one gold per 10000 points of the base (none below 10000) and one
    // experience per 1000, each with the avatar's bonus fraction of it on top (whole units); the round's
    // avatar decides the base.
    int CalGold(int scoreGameplay) const;
    int CalExp(int scoreGameplay) const;
    // How the rewards of a score are reached, for the result screen.
    struct Rewards {
        int base = 0;       // the points that pay: the score, less the start score the avatar gave
        int gold = 0;       // all of it, the bonus included
        int goldBonus = 0;  // the avatar's share of the gold
        int exp = 0;
        int expBonus = 0;
    };
    Rewards CalRewards(int scoreGameplay) const;
    static constexpr int PointsPerGold = 10000;
    static constexpr int PointsPerExp = 1000;
    // As an observer: the clear has settled, back to PLAYING.
    void Execute() override;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Enter(GameState state);
    // The countdown, play and the effects of play: what a lost focus pauses.
    bool RoundIsLive() const;
    int RewardBase(int scoreGameplay) const;
    void ShowAdvertisement();
    void ShowResult();

    std::optional<GameState> resumeState_;  // set while paused: where Continue goes
    bool resumeReacts_ = false;             // resumeState_ was reached under the panel, its reaction is due
    bool advertOnPause_ = true;             // false while a focus-loss pause enters PAUSE: no interstitial
};

}  // namespace tumbleton
