#pragma once
// UIController: the result screen of a round. ShowResult settles the finished round into the player's
// profile (high score, gold, experience and levels with one gem per level, the equipped avatar and item
// used up) and then tells the player: the level-up popup first if the level rose, then the high-score
// popup or the ordinary result popup. Closing either of those two goes to the main menu through the
// loading screen. Everything is in the profile before the first popup shows; closing changes nothing.
//
// Result popup slots: texts score, high score, gold, experience, the avatar's bonus text (empty when the
// avatar has none), how the gold was reached, how the experience was reached, the level and the
// experience within it; image the avatar's picture. Both final popups also fill a bar of progress to the
// next level and offer "Play again" (a new round through the loading screen) beside OK (the menu).
// Level-up popup slots: texts the new level and the levels gained (the gems won); image the same picture.

#include <functional>
#include <string>
#include <vector>

#include "board/BlockTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Slot.h"
#include "platform/render/Sprite.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace tumbleton {

class Avatar;
class Popup;

class UIController final : public engine::Component {
public:
    engine::Ref<Popup> highScorePopup;  // a new high score (equal to the best counts)
    engine::Ref<Popup> resultPopup;     // the ordinary result
    engine::Ref<Popup> levelUpPopup;    // the level rose; its closing opens one of the two above
    static inline engine::Slot<UIController> instance;

    // What a final popup shows besides its slots.
    struct FinalPopup {
        engine::Ref<Popup> popup;
        engine::Ref<engine::SceneObject> avatarFrame;  // beside the bonus, or alone in the middle
        engine::Ref<engine::SceneObject> bonusRow;     // the avatar's bonus; hidden when there is none
        engine::Ref<engine::Image> levelBar;           // progress to the next level
        engine::Ref<engine::Label> farmLine;           // above the box: the daily farm's day, best and streak
        engine::Ref<engine::SceneObject> farmStrip;    // its strip, shown in a daily round only
        engine::Ref<engine::Label> goalsLine;          // below the box: the goals as the round left them
    };
    FinalPopup result;
    FinalPopup highScore;

    // Called once per round when the state becomes RESULT.
    void ShowResult(int score, int gold, int exp);
    // "Play again": the final popup goes without its way to the menu, and a new round loads through the
    // loading screen.
    void PlayAgain();

    // The bonus an avatar shows on the result: its bonus text, or what its power did when that text has
    // no figure (the animals it placed, its start score, the kinds it took out); empty for the default
    // avatar and for none.
    static std::string BonusTextOf(const Avatar* avatar);
    // The lines of the goals and of the daily farm, as the result shows them.
    static std::string GoalsText(const std::vector<std::string>& lines);

    // The emoji of a tile kind, for the daily farm's share text; set by the scene.
    std::function<std::string(BlockType)> emojiOf;

    // Gives the result and high-score popups their way out: the main menu through the loading screen.
    void Start() override;

private:
    // The high-score or result popup this round ends on, with the result content.
    void OpenFinalPopup(const std::vector<std::string>& content, const std::vector<engine::Sprite>& pictures);

    bool isHighScore = false;
};

}  // namespace tumbleton
