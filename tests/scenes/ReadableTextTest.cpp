// Every text a player reads is at least 28 canvas units high, on every screen and on every popup, panel,
// notice and advert the screens carry, shown or still hidden.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/GameHarness.h"
#include "harness/MenuDriver.h"
#include "menus/MainMenuControls.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "scenes/advert/DesktopServices.h"
#include "social/Toast.h"

using namespace tumbleton;

namespace {

constexpr float SmallestReadable = 28;

std::string PathOf(const engine::SceneObject& object) {
    std::string path = object.name;
    for (const engine::SceneObject* up = object.parent(); up; up = up->parent()) path = up->name + "/" + path;
    return path;
}

// The labels of a scene, hidden ones too, whose text is drawn smaller than the smallest readable size.
std::vector<std::string> TooSmall(const engine::Scene& scene) {
    std::vector<std::string> small;
    for (const auto& object : scene.objects()) {
        const auto* label = object->GetComponent<engine::Label>();
        if (!label) continue;
        float size = label->fontSize;
        const engine::Canvas* canvas = engine::Canvas::Of(*object);
        if (canvas && canvas->worldSpace && engine::Camera::main())
            size *= engine::Camera::main()->PixelsPerUnit();
        if (size < SmallestReadable)
            small.push_back(scene.name() + ": " + PathOf(*object) + " at " + std::to_string(size));
    }
    return small;
}

TEST(ReadableText, EveryScreenPopupNoticeAndAdvertWritesAtTheSmallestReadableSizeOrLarger) {
    harness::GameHarness game{{.seed = 4, .hour = 10}};
    harness::MenuDriver menu{game};
    DesktopServices{.adsOn = true,
                    .adSeconds = 1,
                    .adFrequency = {.quietRounds = 0, .perRound = 100, .secondsBetween = 0},
                    .savePictures = false}
        .Install();
    std::vector<std::string> small;
    const auto scan = [&small](const engine::Scene& scene) {
        for (std::string& s : TooSmall(scene)) small.push_back(std::move(s));
    };
    for (const char* name : {"Story", "Login", "Loading", "GamePlay"}) {
        game.Boot(name);
        game.Step(2);
        scan(game.scene());
    }

    // The menu with the rows its lists make when they first show, and a notice.
    menu.Open();
    for (const char* control :
         {MainMenuControls::FRIENDS_TAB_BUTTON, MainMenuControls::CHAT_TAB_BUTTON,
          MainMenuControls::SHOP_BUTTON, MainMenuControls::CLOSE_SHOP, MainMenuControls::INVENTORY_BUTTON}) {
        EXPECT_TRUE(menu.Tap(control)) << control;
    }
    Toast::Show("Copied \"Tumbleton\" and the store address to the clipboard");
    scan(game.scene());
    game.StepSeconds(1.5f);
    ASSERT_TRUE(menu.Tap(MainMenuControls::CLOSE_INVENTORY));
    ASSERT_TRUE(menu.Tap(MainMenuControls::PLAY));
    ASSERT_NE(engine::Engine::Cover(), nullptr) << "the house advert";
    scan(*engine::Engine::Cover());

    EXPECT_EQ(small, std::vector<std::string>{});
}

}  // namespace
