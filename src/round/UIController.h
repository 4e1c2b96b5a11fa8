#pragma once
// UIController: the result screen of a round. ShowResult settles the finished round into the player's
// profile (high score, gold, experience and levels with one gem per level, the equipped avatar and item
// used up) and then tells the player: the level-up popup first if the level rose, then the high-score
// popup or the ordinary result popup. Closing either of those two goes to the main menu through the
// loading screen. Everything is in the profile before the first popup shows; closing changes nothing.
//
// Result popup slots: texts score, high score, gold, experience, the avatar's bonus text; image the
// avatar's picture. Level-up popup slots: texts the new level and the levels gained (the gems won);
// image the same picture.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Slot.h"
#include "platform/render/Sprite.h"

class Popup;

class UIController final : public engine::Component {
public:
    engine::Ref<Popup> highScorePopup;  // a new high score (equal to the best counts)
    engine::Ref<Popup> resultPopup;     // the ordinary result
    engine::Ref<Popup> levelUpPopup;    // the level rose; its closing opens one of the two above
    static inline engine::Slot<UIController> instance;

    // Called once per round when the state becomes RESULT.
    void ShowResult(int score, int gold, int exp);

    // Gives the result and high-score popups their way out: the main menu through the loading screen.
    void Start() override;

private:
    // The high-score or result popup this round ends on, with the result content.
    void OpenFinalPopup(const std::vector<std::string>& content, const std::vector<engine::Sprite>& pictures);

    bool isHighScore = false;
};
