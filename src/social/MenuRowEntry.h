#pragma once
// MenuRowEntry: what a leaderboard row and a friends row have in common (MenuTopEntry, MenuFriendEntry):
// the parts of the row template and the filling of them. Numbers are written as plain decimal text.
// A made-up row shows an avatar drawn at random from the first twelve of the catalogue, anew each time
// it is filled; the player's own row shows the avatar the player has equipped.

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace tumbleton {

class Avatars;
class UserInfo;
struct Top;

class MenuRowEntry : public engine::Component {
public:
    engine::Ref<engine::Image> avatarImg;
    engine::Ref<engine::Label> txtMedal;  // the place
    engine::Ref<engine::Label> txtLevel;
    engine::Ref<engine::Label> txtScore;
    const Avatars* avr = nullptr;  // the shared catalogue
    engine::Ref<engine::Image> medalImg;
    engine::Ref<engine::Image> backGround;
    const Top* top = nullptr;  // the row pictures
    // Shown on the player's own row only ("You"); may be unset.
    engine::Ref<engine::SceneObject> youMark;

    // Made-up rows draw their avatar from this many first records of the catalogue.
    static constexpr int RandomAvatars = 12;

protected:
    // Badge 1 and the row's place for a made-up row; badge 0, no place and the equipped avatar for the
    // player's own. The score is left as it is when `score` is empty.
    void FillOther(const UserInfo& row, size_t background);
    void FillMe(const UserInfo& me, std::optional<int> score);

private:
    void Fill(int level, std::optional<int> score, const std::string& place, size_t badge, size_t background);
    void ShowAvatar(const std::string* emoji);
};

}  // namespace tumbleton
