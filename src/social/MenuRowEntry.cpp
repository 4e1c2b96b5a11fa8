/*
 * Writes a user's figures into the row template and picks its badge, background and avatar. Both
 * public paths go through the same filling and differ in the indices, the score and where the
 * avatar comes from.
 */
#include "social/MenuRowEntry.h"

#include <algorithm>
#include <string>

#include "art/ScreenArt.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "profile/Attributes.h"
#include "profile/Avatars.h"
#include "social/Top.h"
#include "social/UserInfo.h"

namespace tumbleton {

void MenuRowEntry::FillOther(const UserInfo& row, size_t background) {
    Fill(row.level, row.highScore, std::to_string(row.medal), 1, background);
    const std::string* emoji = nullptr;
    if (avr && !avr->avatars.empty()) {
        // The upper bound is exclusive: a catalogue of 5 gives indices 0 to 4, a catalogue of 40
        // gives 0 to 11.
        const int pool = std::min<int>(RandomAvatars, static_cast<int>(avr->avatars.size()));
        emoji = &avr->avatars[engine::Random::Range(0, pool)].sprite;
    }
    ShowAvatar(emoji);
    if (youMark) youMark->SetActive(false);
}

void MenuRowEntry::FillMe(const UserInfo& me, std::optional<int> score) {
    Fill(me.level, score, "", 0, 0);
    // An equipped id that the catalogue lacks gives null, and the template's picture stays.
    const Avatar* equipped = avr ? avr->GetAvatarById(Attributes::selectedAvatar) : nullptr;
    ShowAvatar(equipped ? &equipped->sprite : nullptr);
    if (youMark) youMark->SetActive(true);
}

void MenuRowEntry::Fill(int level, std::optional<int> score, const std::string& place, size_t badge,
                        size_t background) {
    if (txtLevel) txtLevel->SetText(std::to_string(level));
    // Tests whether a score was given, not its value, so a score of 0 is still written.
    if (txtScore && score) txtScore->SetText(std::to_string(*score));
    if (txtMedal) txtMedal->SetText(place);
    // Pictures the catalogue lacks leave the template's own.
    if (top && medalImg && badge < top->medal.size()) medalImg->sprite = top->medal[badge];
    if (top && backGround && background < top->backgroud.size())
        backGround->sprite = top->backgroud[background];
}

void MenuRowEntry::ShowAvatar(const std::string* emoji) {
    if (avatarImg && emoji) avatarImg->sprite = ScreenArt::PictureSprite(*emoji);
}

}  // namespace tumbleton
