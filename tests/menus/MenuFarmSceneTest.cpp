// The menu's farm as a player sees it: the decorations the player has stand on the meadow behind the
// home at every level, a bought one joins them, and the Farm button spreads the farm over the screen
// above its slim strip. No decoration sits off the screen or under anything that takes a touch (a
// control, a panel, a list), at home or with the strip open. MENUFARM_SHOTS=folder keeps the pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "farm/Farm.h"
#include "farm/FarmTable.h"
#include "harness/GameHarness.h"
#include "harness/MenuDriver.h"
#include "menus/MainMenuControls.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/VerticalList.h"
#include "profile/Attributes.h"

using namespace tumbleton;

namespace {
namespace Controls = tumbleton::MainMenuControls;

std::string Describe(const engine::CanvasRect& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ") - (" + std::to_string(r.right) +
           ", " + std::to_string(r.bottom) + ")";
}

class MenuFarmSceneTest : public ::testing::Test {
protected:
    void OpenMenuAtLevel(int level) {
        while (Attributes::GetCurrentLevel() < level) Attributes::SetLevelUp();
        menu.Open();
    }
    void Look(const std::string& name) {
        const char* folder = std::getenv("MENUFARM_SHOTS");
        const std::filesystem::path file =
            folder ? std::filesystem::path(folder) / (name + ".png") : game.dataDir() / (name + ".png");
        EXPECT_TRUE(game.Screenshot(file)) << name;
    }
    engine::SceneObject& View() {
        engine::SceneObject* view = game.scene().Find(Controls::FARM_VIEW);
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // The names of the decorations standing on the menu's farm.
    std::vector<std::string> Standing() {
        std::vector<std::string> names;
        for (engine::SceneObject* child : View().children())
            if (child->activeSelf()) names.push_back(child->name);
        return names;
    }
    static int BroughtBy(int level) {
        int n = 0;
        for (const Decoration& d : FarmTable::Shared().decorations) n += d.level <= level;
        return n;
    }
    // What a touch lands on, outside the farm: every shown element that takes presses, but the rows
    // of a list (the list itself stands for them, and masks what is scrolled out of it).
    std::vector<const engine::UiElement*> Covers() {
        std::vector<const engine::UiElement*> covers;
        const engine::Canvas* farm = engine::Canvas::Of(View());
        for (const auto& object : game.scene().objects()) {
            if (!object->activeInHierarchy() || engine::Canvas::Of(*object) == farm) continue;
            const engine::SceneObject* parent = object->parent();
            bool inList = false;
            for (; parent && !inList; parent = parent->parent())
                inList = parent->GetComponent<engine::VerticalList>() != nullptr;
            if (inList) continue;
            for (const auto& component : object->components())
                if (const auto* element = dynamic_cast<const engine::UiElement*>(component.get());
                    element && element->raycastTarget)
                    covers.push_back(element);
        }
        return covers;
    }
    // Every standing decoration's picture is wholly on the screen and under nothing that takes presses.
    void ExpectInTheClear(const std::string& where) {
        const std::vector<const engine::UiElement*> covers = Covers();
        ASSERT_FALSE(covers.empty());
        for (engine::SceneObject* child : View().children()) {
            if (!child->activeSelf()) continue;
            const auto* picture = child->FindDeep("Picture")->GetComponent<engine::Image>();
            const engine::CanvasRect r = picture->Rect();
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= engine::CanvasWidth &&
                        r.bottom <= engine::CanvasHeight)
                << where << ": " << child->name << " at " << Describe(r) << " is off the screen";
            for (const engine::UiElement* cover : covers) {
                const engine::CanvasRect o = r.Intersect(cover->Rect());
                EXPECT_FALSE(o.Width() > 0 && o.Height() > 0)
                    << where << ": " << child->name << " at " << Describe(r) << " is under "
                    << cover->gameObject().name << " at " << Describe(cover->Rect());
            }
        }
    }

    harness::GameHarness game{{.seed = 3, .hour = 10}};
    harness::MenuDriver menu{game};
};

TEST_F(MenuFarmSceneTest, TheFarmStandsBehindTheHomeAndSpreadsOutForTheFarmButton) {
    // And at the level that brings the last one, when the whole table stands on the farm.
    int whole = 1;
    for (const Decoration& d : FarmTable::Shared().decorations) whole = std::max(whole, d.level);
    for (const int level : {1, 10, 30, whole}) {
        SCOPED_TRACE("level " + std::to_string(level));
        OpenMenuAtLevel(level);
        ASSERT_TRUE(menu.Showing(Controls::SOCIAL_POPUP));
        EXPECT_EQ(Standing().size(), static_cast<size_t>(BroughtBy(level)));
        if (level == whole) {
            EXPECT_EQ(Standing().size(), FarmTable::Shared().decorations.size());
        }
        // Behind the home: the farm's layer is drawn under the home's.
        const engine::SceneObject* home = game.scene().Find(Controls::SOCIAL_POPUP);
        EXPECT_LT(engine::Canvas::Of(View())->sortingOrder, engine::Canvas::Of(*home)->sortingOrder);
        ExpectInTheClear("home");
        const std::string suffix = "level-" + std::to_string(level);
        Look("farm-home-" + suffix);

        ASSERT_TRUE(menu.Tap(Controls::FARM_BUTTON));
        game.Step();
        ASSERT_TRUE(menu.Showing(Controls::FARM_POPUP));
        EXPECT_FALSE(menu.Showing(Controls::SOCIAL_POPUP));
        EXPECT_EQ(Standing().size(), static_cast<size_t>(BroughtBy(level)));
        ExpectInTheClear("farm strip");
        Look("farm-wide-" + suffix);
        // Back home, the farm is back in its band.
        ASSERT_TRUE(menu.Tap(Controls::CLOSE_FARM));
        game.Step();
        ExpectInTheClear("home again");
    }
}

TEST_F(MenuFarmSceneTest, ABoughtDecorationStandsOnTheFarmBehindTheHome) {
    Farm::SetCollection({1}, {});
    Farm::Tried(1, 5);
    Attributes::AddGold(500);
    OpenMenuAtLevel(10);
    const auto standing = Standing();
    ASSERT_EQ(std::count(standing.begin(), standing.end(), "Orchard"), 0);

    ASSERT_TRUE(menu.Tap(Controls::FARM_BUTTON));
    game.Step();
    engine::SceneObject* orchard = game.scene().Find(Controls::DECORATION_LIST)->FindDeep("Orchard");
    ASSERT_NE(orchard, nullptr);
    ASSERT_TRUE(menu.ScrollTo(*orchard));
    Look("farm-strip-for-sale");
    ASSERT_TRUE(menu.TapInList(*orchard, *orchard->FindDeep(Controls::BUY_DECORATION)));
    game.Step();
    ASSERT_TRUE(menu.Tap(Controls::CLOSE_FARM));
    game.Step();

    ASSERT_TRUE(menu.Showing(Controls::SOCIAL_POPUP));
    const auto after = Standing();
    EXPECT_EQ(std::count(after.begin(), after.end(), "Orchard"), 1);
    EXPECT_EQ(after.size(), standing.size() + 1);
    ExpectInTheClear("home");
}

}  // namespace

namespace {

// The home's tabs keep everything on them in their shorter card, under the farm: the friends tab's
// invite and the chat tab's button are whole and can be pressed.
TEST_F(MenuFarmSceneTest, TheHomesTabsFitUnderTheFarm) {
    OpenMenuAtLevel(10);
    const struct {
        const char* tab;
        const char* panel;
        const char* control;
    } tabs[] = {{Controls::FRIENDS_TAB_BUTTON, Controls::FRIENDS_TAB, Controls::INVITE_FRIEND},
                {Controls::CHAT_TAB_BUTTON, Controls::DISCUSSION_TAB, Controls::START_CHAT}};
    for (const auto& [tab, panel, control] : tabs) {
        ASSERT_TRUE(menu.Tap(tab));
        game.Step();
        engine::SceneObject* button = game.scene().Find(control);
        ASSERT_NE(button, nullptr) << control;
        const engine::CanvasRect r = button->GetComponent<engine::Button>()->Rect();
        const engine::CanvasRect card =
            game.scene().Find(panel)->FindDeep("Card")->GetComponent<engine::Image>()->Rect();
        EXPECT_TRUE(r.left >= card.left && r.right <= card.right && r.top >= card.top &&
                    r.bottom <= card.bottom)
            << control << " at " << Describe(r) << " leaves its card " << Describe(card);
        ExpectInTheClear(tab);
        Look(std::string("home-tab-") + tab);
    }
    ASSERT_TRUE(menu.Tap(Controls::START_CHAT));
    game.Step();
    EXPECT_TRUE(menu.Showing(Controls::COMING_SOON));
}

}  // namespace
