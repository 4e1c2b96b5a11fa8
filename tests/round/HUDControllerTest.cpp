/*
 * Checks how the HUD turns the round's score, avatar and item into what the player sees. The score
 * counter is driven by frames and chases the true score, so its tests step the scene and read the
 * label. The pictures and the item panel are filled on request from the records the manager holds,
 * so those records must be set before the load calls.
 */
#include <string>
#include <vector>

#include "RoundTest.h"
#include "profile/Avatar.h"
#include "profile/Item.h"
#include "round/HUDController.h"

using namespace tumbleton;

namespace {

class HUDControllerTest : public RoundTest {};

TEST_F(HUDControllerTest, TheScoreClimbsFiveHundredAFrameAndStopsAtTheTrueScore) {
    RoundScene& r = BuildRound();
    Step();
    r.score->SetScore(1230);
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        Step();
        shown.push_back(r.hud->score->text());
    }
    // From 1000 a full step would give 1500, so the counter is held at 1230 and stays there. The
    // rise to 1350 below is a shorter step of 120.
    EXPECT_EQ(shown, (std::vector<std::string>{"500", "1000", "1230", "1230", "1230"}));
    // A first clear worth less than a step shows what it is worth, not a step.
    r.score->SetScore(1350);
    Step();
    EXPECT_EQ(r.hud->score->text(), "1350");
}

TEST_F(HUDControllerTest, TheStartScoreAvatarStartsTheCounterAtItsStartScore) {
    // Chosen before the scene is built, because the counter takes its starting value at start.
    // Climbing from zero by 500 a frame would need 1000 frames.
    Attributes::selectedAvatar = 10;
    RoundScene& r = BuildRound();
    Step();
    EXPECT_EQ(r.hud->displayedScore(), 500000);
    EXPECT_EQ(r.hud->score->text(), "500000");
    r.score->SetScore(500000);
    Step(3);
    EXPECT_EQ(r.hud->score->text(), "500000");
}

TEST_F(HUDControllerTest, TheItemPanelIsHiddenAtStartAndShowsTheRoundsItem) {
    const Item bottle{2, "Bottle", "Clears one kind", 2, "🍾"};
    RoundScene& r = BuildRound();
    r.manager->selectedItem = &bottle;
    Step();
    // The round already has an item, yet the panel is hidden at start; only LoadItem opens it.
    EXPECT_FALSE(r.itemPopup->activeSelf());
    r.hud->LoadItem();
    EXPECT_TRUE(r.itemPopup->activeSelf());
    EXPECT_EQ(r.hud->itemDescription->text(), "Clears one kind");
    EXPECT_EQ(r.hud->item->sprite.glyph, "🍾");
}

TEST_F(HUDControllerTest, WithoutAnItemOrWithTheDefaultBasketTheItemPanelStaysHidden) {
    const Item none{};
    const Item basket{5, "Basket", "An empty basket. No power, never used up.", 0, "🧺"};
    RoundScene& r = BuildRound();
    Step();
    // The cast gives all three entries one pointer type, without which the list's type could not
    // be deduced.
    for (const Item* record : {static_cast<const Item*>(nullptr), &none, &basket}) {
        r.manager->selectedItem = record;
        // Opened by hand before each call, so a closed panel afterwards is the work of LoadItem.
        r.itemPopup->SetActive(true);
        r.hud->LoadItem();
        EXPECT_FALSE(r.itemPopup->activeSelf());
    }
}

TEST_F(HUDControllerTest, TheAvatarShowsTheRoundsAvatarPicture) {
    Avatar fox;
    fox.id = 6;
    fox.sprite = "🦊";
    RoundScene& r = BuildRound();
    r.manager->selectedAvatar = &fox;
    r.hud->LoadAvatar();
    EXPECT_EQ(r.hud->avatar->sprite.glyph, "🦊");
}

}  // namespace
