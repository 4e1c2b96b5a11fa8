#pragma once
// GameManager: the round state machine of the gameplay scene. Every change of state goes through
// SetGameState, which logs it and runs the reaction of the new state: filling the board when play
// first starts, the advertising steps on pause and game over, the end-of-round animation, the rewards
// at RESULT. Its frame step imposes the time scale and pauses on the first back key of the scene.

#include "board/BlockObserver.h"
#include "platform/core/Component.h"
#include "platform/core/Slot.h"
#include "round/GameState.h"

class Avatar;
class Avatars;
class BackGroundController;
class EndGameEffect;
class Item;
class Items;
class PauseController;
class RoundAds;

class GameManager final : public engine::Component, public BlockObserver {
public:
    float timeScale = 1;  // imposed on the engine every frame
    static inline engine::Slot<GameManager> instance;
    int32_t currentScore = 0;      // the round's score as handed to the result; set at RESULT
    float effectAvatarToExp = 0;   // experience bonus fraction of the avatar power
    float effectAvatarToGold = 0;  // gold bonus fraction of the avatar power (not applied to the gold)
    GameState gameState = GameState::PLAYING;  // PLAYING until the countdown sets STARTGAMEPLAY
    const Avatars* avatars = nullptr;          // the catalogues; not owned
    const Items* items = nullptr;
    const Avatar* selectedAvatar = nullptr;  // the round's avatar record, looked up at start; may be null
    const Item* selectedItem = nullptr;      // the round's item record, looked up at start; may be null
    engine::Ref<BackGroundController> backGround;
    engine::Ref<EndGameEffect> endGame;
    bool paused = false;  // set by the first back key of the scene, never cleared
    engine::Ref<PauseController> pauseControl;
    engine::Ref<RoundAds> ads;  // the interstitial steps; skipped when absent

    // Stores the state, logs "Game State: <NAME>" and runs its reaction. No transition is refused;
    // setting the current state again runs its reaction again. Re-entrant; the last call wins.
    // One exception: while the pause panel is open, PLAYING keeps the round in PAUSE, so that tiles or
    // an effect settling under the panel do not start the clock, the combo window and the hints.
    void SetGameState(GameState state);
    // The countdown's last step: PLAYING, even under an open pause panel.
    void StartPlay();
    // The reaction to the current state.
    void CheckGameStateChange();
    // The rewards of a round's score (the round's avatar decides the base).
    int CalGold(int scoreGameplay) const;
    int CalExp(int scoreGameplay) const;
    // As an observer: the clear has settled, back to PLAYING.
    void Execute() override;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Enter(GameState state);
    bool PausePanelOpen() const;
    int RewardBase(int scoreGameplay) const;
    void ShowAdvertisement();
    void ShowResult();
};
