/*
 * Ends a round: stores its outcome, then builds the texts that explain it and opens the popups
 * that show them. ShowResult does the settling first and reads level and high score back
 * afterwards, so the popups show the profile as it now stands. The final popup opens at once or,
 * after a level gain, from the level-up popup's close action; both ways lead through
 * OpenFinalPopup, which picks the popup by the isHighScore flag that ShowResult stored. Start must
 * have run before a final popup closes, since it supplies the way to the menu.
 */
#include "round/UIController.h"

#include <algorithm>
#include <optional>
#include <string>

#include "art/ScreenArt.h"
#include "board/EventController.h"
#include "daily/DailyFarm.h"
#include "daily/DailyShare.h"
#include "farm/Farm.h"
#include "goals/Goals.h"
#include "menus/LoadingScreen.h"
#include "menus/Popup.h"
#include "menus/Scenes.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/device/WriteBatch.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "profile/Attributes.h"
#include "profile/Avatar.h"
#include "profile/Bonus.h"
#include "profile/Strings.h"
#include "round/GameManager.h"
#include "round/HUDController.h"
#include "round/LoadTime.h"
#include "round/RoundTally.h"
#include "round/ScoreCalculator.h"
#include "stats/PlayerStats.h"

namespace tumbleton {

// The level-up popup gets no action here: what its closing opens depends on the round's content,
// so ShowResult sets it each time.
void UIController::Start() {
    const auto toMenu = [] { LoadingScreen::Load(Scenes::MAIN_MENU); };
    if (resultPopup) resultPopup->onCloseEvent = toMenu;
    if (highScorePopup) highScorePopup->onCloseEvent = toMenu;
}

namespace {
constexpr float AvatarBesideBonusX = -180;

// "1 per 10000 points", with the avatar's share and the start score that does not pay when they apply.
std::string RewardNote(int pointsPerUnit, int bonus, const Avatar* avatar, bool startScoreTaken) {
    std::string note = "1 per " + std::to_string(pointsPerUnit) + " points";
    if (startScoreTaken) note += " above the start";
    // For 10000 points per unit, a taken start and a bonus of 3, the note reads "1 per 10000
    // points above the start, +3 <name> bonus".
    if (bonus > 0 && avatar) note += ", +" + std::to_string(bonus) + " " + avatar->name + " bonus";
    return note;
}

}  // namespace

// The first case that applies wins, so an avatar with both a gold bonus and a start score shows
// only the text of Bonus::ToString. An empty result also hides the bonus row and centres the
// avatar's frame in ShowResult.
std::string UIController::BonusTextOf(const Avatar* avatar) {
    if (!avatar || avatar->id == Strings::DEFAULT_AVATAR) return {};
    const Bonus& bonus = avatar->bonus;
    if (bonus.exp >= 1 || bonus.gold >= 1 || bonus.time >= 1) return bonus.ToString();
    if (bonus.specicalBlock >= 1) return "+" + std::to_string(bonus.specicalBlock) + " animals";
    if (bonus.startScore >= 1) return "Start " + std::to_string(bonus.startScore);
    if (bonus.exludeBlock >= 1)
        return "-" + std::to_string(bonus.exludeBlock) + (bonus.exludeBlock == 1 ? " kind" : " kinds");
    return {};
}

void UIController::ShowResult(int score, int gold, int exp) {
    if (HUDController::instance) HUDController::instance->gameObject().SetActive(false);
    engine::Log::Debug("Result: score " + std::to_string(score) + ", gold " + std::to_string(gold) +
                       ", exp " + std::to_string(exp));

    // The profile, the statistics, the goals and the daily farm are settled in one write before any popup
    // opens, so closing them changes nothing more and a kill never leaves half a round stored.
    engine::WriteBatch batch;
    const bool daily = tumbleton::DailyFarm::Playing();
    // Taken before SettleRound, which can use up the equipment, so that Farm::Tried below still
    // gets what the round was played with.
    const int avatarId = Attributes::selectedAvatar, itemId = Attributes::selectedItem;
    // The daily farm is played without the equipment, so it does not use it up.
    const Attributes::RoundSettlement settled = Attributes::SettleRound(score, gold, exp, !daily);
    // Kept in a member because the final popup may open only later, when the level-up popup
    // closes.
    isHighScore = settled.isHighScore;
    const RoundTally& tally = RoundTally::Current();
    // Whole seconds, cut and not rounded: 83.7 counts as 83. Without a LoadTime the round adds no
    // time.
    const int seconds = LoadTime::instance ? static_cast<int>(LoadTime::instance->time) : 0;
    tumbleton::PlayerStats::AddRound(tally, seconds, daily);
    if (!daily) tumbleton::Farm::Tried(avatarId, itemId);
    const tumbleton::Goals::RoundResult goals = tumbleton::Goals::Settle(tally, score, daily);
    // Filled in a daily round only; the share text and the farm lines below are made only when it
    // holds a value.
    std::optional<tumbleton::DailyFarm::Settled> farm;
    if (daily) farm = tumbleton::DailyFarm::Settle(score);
    batch.Commit();
    if (farm) tumbleton::DailyFarm::SetShareText(tumbleton::DailyShare::Text(*farm, tally, emojiOf));
    std::vector<std::string> goalLines;
    // Finished is tested before expired, so a goal that is both reads as done.
    for (const tumbleton::Goals::Moved& m : goals.goals)
        goalLines.push_back(tumbleton::Goals::Describe(m.slot) + ": " +
                            (m.finished  ? "done! " + tumbleton::Goals::RewardText(m.slot)
                             : m.expired ? std::string("time's up, a new goal next round")
                                         : tumbleton::Goals::ProgressText(m.slot)));
    // Stays empty in an ordinary round, and that emptiness is what hides the farm strip below.
    std::string farmText;
    if (farm)
        farmText =
            "Daily farm " + farm->date.ToString() +
            (farm->newDayBest ? ": a new best for the day, " : ": the day's best is ") +
            std::to_string(farm->dayBest) + "\nStreak: " +
            (farm->streak == 1 ? std::string("1 day") : std::to_string(farm->streak) + " days in a row");

    // In play an avatar is always equipped; without a record the popups keep their authored picture
    // (the default farmer) and show no bonus.
    const GameManager* round = GameManager::instance.Get();
    const Avatar* avatar = round ? round->selectedAvatar : nullptr;
    const std::string bonusText = BonusTextOf(avatar);
    // How the rewards were reached; the avatar's shares as the round's own figures give them.
    GameManager::Rewards rewards;
    if (round) rewards = round->CalRewards(score);
    // The note must not claim a larger bonus than the gold actually paid. Neither gold nor exp may
    // be negative here, as std::clamp needs its lower bound no higher than its upper one.
    const int goldBonus = std::clamp(rewards.goldBonus, 0, gold);
    const int expBonus = std::clamp(rewards.expBonus, 0, exp);
    const bool startTaken = avatar && avatar->id == StartScoreAvatarId;

    // Read after the settlement, so a round that raised the level shows the new level and the
    // experience left within it.
    const int level = Attributes::GetCurrentLevel();
    const int within = Attributes::GetCurrentExp();
    const int needed = Attributes::TotalExpToLevelUp();
    // A round short of one gold says how far the first one was, so 0 gold does not read as nothing.
    std::string goldNote = RewardNote(GameManager::PointsPerGold, goldBonus, avatar, startTaken);
    // Points the avatar's power gave do not count towards gold. If PointsPerGold is 10000, a score
    // of 503000 with the start taken leaves base 3000, and with no gold earned the note says "7000
    // more points for 1 gold".
    const int base = startTaken ? score - AvatarStartScore : score;
    if (gold < 1 && base >= 0 && base < GameManager::PointsPerGold) {
        const int short_ = GameManager::PointsPerGold - base;
        goldNote = std::to_string(short_) + (short_ == 1 ? " more point" : " more points") + " for 1 gold";
    }
    // The popups fill their text slots by position, so an entry added, removed or moved here needs
    // the same change in the slots of both final popups.
    const std::vector<std::string> content{
        std::to_string(score),
        std::to_string(Attributes::GetHighScore()),
        std::to_string(gold),
        std::to_string(exp),
        bonusText,
        goldNote,
        RewardNote(GameManager::PointsPerExp, expBonus, avatar, startTaken),
        "Lv " + std::to_string(level),
        std::to_string(within) + " / " + std::to_string(needed),
    };
    std::vector<engine::Sprite> pictures;
    if (avatar) pictures.push_back(ScreenArt::PictureSprite(avatar->sprite));
    // 30 of 120 fills a quarter of the bar. The test on needed avoids a division by zero, and the
    // cast keeps the division from being done in whole numbers.
    const float progress = needed > 0 ? std::clamp(static_cast<float>(within) / needed, 0.f, 1.f) : 0.f;
    // Both final popups are prepared although only one will open, so the delayed path after a
    // level-up has to carry nothing but content and pictures.
    for (const FinalPopup* popup : {&result, &highScore}) {
        if (popup->bonusRow) popup->bonusRow->SetActive(!bonusText.empty());
        if (popup->avatarFrame)
            popup->avatarFrame->localPosition.x = bonusText.empty() ? 0 : AvatarBesideBonusX;
        if (popup->levelBar) popup->levelBar->fillAmount = progress;
        if (popup->goalsLine) popup->goalsLine->SetText(GoalsText(goalLines));
        if (popup->farmLine) popup->farmLine->SetText(farmText);
        if (popup->farmStrip) popup->farmStrip->SetActive(!farmText.empty());
    }

    if (settled.levelsGained > 0 && levelUpPopup) {
        levelUpPopup->Open({std::to_string(level), std::to_string(settled.levelsGained)}, pictures);
        // The popup may close after this controller has gone, so the action holds a Ref it can
        // test instead of a bare this. Content and pictures are captured by value because they are
        // locals of this call.
        engine::Ref<UIController> self = this;
        levelUpPopup->onCloseEvent = [self, content, pictures] {
            if (self) self->OpenFinalPopup(content, pictures);
        };
    } else {
        OpenFinalPopup(content, pictures);  // never leave the player without a way out
    }

    EventController::OnResult();
}

// The line break goes between entries only, so one goal gives a single line and no goals give an
// empty text.
std::string UIController::GoalsText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

void UIController::PlayAgain() {
    // Hidden without Close, whose action would take the player to the menu instead.
    for (const engine::Ref<Popup>& popup : {resultPopup, highScorePopup})
        if (popup) popup->gameObject().SetActive(false);
    LoadingScreen::Load(Scenes::GAME_PLAY);
}

void UIController::OpenFinalPopup(const std::vector<std::string>& content,
                                  const std::vector<engine::Sprite>& pictures) {
    const engine::Ref<Popup>& popup = isHighScore ? highScorePopup : resultPopup;
    if (popup)
        popup->Open(content, pictures);
    else
        engine::Log::Debug("Result: no popup to show");
}

}  // namespace tumbleton
