// The popup panel: slots filled in order, the stored open and close actions, the opening sound.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/GameHarness.h"
#include "menus/Popup.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "profile/Attributes.h"
#include "sound/SoundManager.h"
#include "sound/SoundManagerFactory.h"

using namespace tumbleton;

namespace {

engine::Sprite Picture(const char* emoji) {
    return engine::Sprite::Emoji(emoji, "P", engine::Color::White());
}

class PopupTest : public ::testing::Test {
protected:
    // A hidden popup with two labels and two images, and a sound manager when asked for one.
    void Build(bool withSound) {
        engine::Engine::RegisterScene("PopupField", [this, withSound](engine::Scene& scene) {
            if (withSound) CreateSoundManager(scene);
            auto& panel = scene.CreateObject("Panel");
            popup = &panel.AddComponent<Popup>();
            for (const char* name : {"First", "Second"}) {
                auto& label = scene.CreateObject(name, &panel).AddComponent<engine::Label>();
                label.SetText("authored");
                popup->texts.push_back(label);
                auto& image =
                    scene.CreateObject(std::string(name) + "Image", &panel).AddComponent<engine::Image>();
                image.sprite = Picture("🧑‍🌾");
                popup->images.push_back(image);
            }
            panel.SetActive(false);
        });
        game.Boot("PopupField");
        game.Step();
    }
    std::string Text(int slot) const { return popup->texts[slot]->text(); }
    const engine::Sprite& Image(int slot) const { return popup->images[slot]->sprite; }

    harness::GameHarness game{{.seed = 1, .hour = 10}};
    Popup* popup = nullptr;
};

TEST_F(PopupTest, OpeningFillsTheSlotsItHasAndIgnoresTheRest) {
    Build(false);
    ASSERT_FALSE(popup->IsOpen());
    popup->Open({"one", "two", "three"}, {Picture("🍎")});
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(Text(0), "one");
    EXPECT_EQ(Text(1), "two");
    EXPECT_EQ(Image(0), Picture("🍎"));
    EXPECT_EQ(Image(1), Picture("🧑‍🌾"));  // one sprite for two images: the second keeps its picture

    popup->Close();
    popup->Open({"only"}, {Picture("🥕"), Picture("🍓"), Picture("🍅")});
    EXPECT_EQ(Text(0), "only");
    EXPECT_EQ(Text(1), "two");
    EXPECT_EQ(Image(0), Picture("🥕"));
    EXPECT_EQ(Image(1), Picture("🍓"));

    popup->Open();  // nothing to show: the slots keep what they hold
    EXPECT_EQ(Text(0), "only");
    EXPECT_TRUE(popup->IsOpen());
}

TEST_F(PopupTest, StoredActionsRunOnEveryLaterOpeningAndClosing) {
    Build(false);
    std::vector<std::string> events;
    popup->Open([&] { events.push_back("open, shown " + std::to_string(popup->IsOpen())); });
    popup->Close([&] { events.push_back("close, shown " + std::to_string(popup->IsOpen())); });
    popup->Open();
    popup->Close();
    EXPECT_EQ(events, (std::vector<std::string>{"open, shown 1", "close, shown 0", "open, shown 1",
                                                "close, shown 0"}));

    // A close action may replace itself while it runs; the one running finishes and the new one is kept.
    events.clear();
    popup->Close([&] {
        events.push_back("first");
        popup->onCloseEvent = [&] { events.push_back("second"); };
    });
    popup->Close();
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second"}));
}

TEST_F(PopupTest, OpeningPlaysTheDialogSoundWhenTheSceneHasASoundManager) {
    Attributes::SetEffect(Attributes::IS_ON);  // a fresh profile starts with effects off
    Build(true);
    ASSERT_NE(SoundManager::instance, nullptr);
    ASSERT_FALSE(SoundManager::instance->sfx->isPlaying());
    popup->Open();
    const auto& source = SoundManager::instance->sfx;
    EXPECT_TRUE(source->isPlaying());
    ASSERT_NE(source->clip, nullptr);
    EXPECT_EQ(source->clip->name(), "SFX_OPEN_DIALOG");
}

TEST_F(PopupTest, OpeningWithoutASoundManagerIsSilentAndStillShows) {
    Build(false);
    ASSERT_EQ(SoundManager::instance, nullptr);
    popup->Open({"shown"});
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(Text(0), "shown");
}

}  // namespace
