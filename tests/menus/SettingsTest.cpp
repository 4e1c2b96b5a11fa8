// The settings popup through the player's taps: the switches as a fresh install has them, what each
// tap stores, and what the two sound switches do to the sound.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "MenusTest.h"
#include "harness/GameHarness.h"
#include "harness/MenuDriver.h"
#include "menus/MainMenuControls.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/device/SettingsStore.h"
#include "platform/ui/Toggle.h"
#include "profile/Attributes.h"
#include "round/GameManager.h"
#include "sound/SoundManager.h"

using namespace tumbleton;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void OpenSettings() {
        // A failed ASSERT leaves only this helper, and the calling test goes on with its own
        // checks.
        menu.Open();
        ASSERT_TRUE(menu.Tap(MainMenuControls::SETTINGS_BUTTON));
    }
    // Dereferences the found toggle unchecked, so the popup must be open first.
    bool On(const char* toggle) { return game.scene().Find(toggle)->GetComponent<engine::Toggle>()->isOn(); }
    static SoundManager& Sound() { return *SoundManager::instance; }

    harness::GameHarness game;
    // Holds on to game, so it has to stay declared after it: members are built in the order of
    // their declaration.
    harness::MenuDriver menu{game};
};

struct Switch {
    const char* toggle;
    const char* key;  // in the settings store
    bool freshOn;     // as a fresh install shows it

    // Names the row by its key in the test output; without it GoogleTest would print the raw bytes
    // of the struct.
    friend void PrintTo(const Switch& s, std::ostream* out) { *out << s.key; }
};

const Switch Switches[] = {
    {MainMenuControls::MUSIC_TOGGLE, "background_music", true},
    {MainMenuControls::EFFECT_TOGGLE, "effect", true},
    {MainMenuControls::VIBRATE_TOGGLE, "vibrate", true},
    {MainMenuControls::NOTIFICATION_TOGGLE, "notification", false},
    {MainMenuControls::REDUCED_MOTION_TOGGLE, "reduced_motion", false},
    {MainMenuControls::HIGH_CONTRAST_TOGGLE, "high_contrast", false},
};

// Only this class takes a parameter, so the plain tests on SettingsTest run once and not once for
// each switch.
class SettingsSwitch : public SettingsTest, public ::testing::WithParamInterface<Switch> {};

TEST_P(SettingsSwitch, ShowsTheFreshDefaultAndATapStoresTheOtherValueAtOnce) {
    const Switch& s = GetParam();
    OpenSettings();
    EXPECT_EQ(On(s.toggle), s.freshOn);
    ASSERT_TRUE(menu.Tap(s.toggle));
    EXPECT_EQ(On(s.toggle), !s.freshOn);
    // The fallback of -1 tells a value never stored from a stored 0. For background_music, on when
    // fresh, the first tap stores 0 and the tap after the restart stores 1; for notification it is
    // 1 and then 0.
    EXPECT_EQ(engine::SettingsStore::GetInt(s.key, -1), s.freshOn ? 0 : 1);
    // Shown from the stored flag after a restart.
    game.SimulateRestart();
    OpenSettings();
    EXPECT_EQ(On(s.toggle), !s.freshOn);
    ASSERT_TRUE(menu.Tap(s.toggle));
    EXPECT_EQ(engine::SettingsStore::GetInt(s.key, -1), s.freshOn ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Switches, SettingsSwitch, ::testing::ValuesIn(Switches));

TEST_F(SettingsTest, EscapeClosesThePopupAsItsCloseButtonDoes) {
    OpenSettings();
    // Proves the popup was open, since the check after Escape would also pass if it had never
    // appeared.
    ASSERT_NE(game.scene().Find(MainMenuControls::SETTING_POPUP), nullptr);
    game.PressBack();
    EXPECT_EQ(game.scene().Find(MainMenuControls::SETTING_POPUP), nullptr);
    EXPECT_EQ(game.scene().Find(MainMenuControls::EXIT_CONFIRM_DIALOG), nullptr)
        << "the same Escape does not ask to leave";
}

TEST_F(SettingsTest, MusicOffStopsTheMenuMusicAndOnStartsItAgain) {
    OpenSettings();
    ASSERT_TRUE(Sound().bgm->isPlaying()) << "the menu music plays from the start";
    ASSERT_TRUE(menu.Tap(MainMenuControls::MUSIC_TOGGLE));
    EXPECT_FALSE(Sound().bgm->isPlaying());
    // A second of frames shows that nothing in the running menu starts the music again while the
    // switch is off.
    game.StepSeconds(1);
    EXPECT_FALSE(Sound().bgm->isPlaying());
    ASSERT_TRUE(menu.Tap(MainMenuControls::MUSIC_TOGGLE));
    EXPECT_TRUE(Sound().bgm->isPlaying());
}

TEST_F(SettingsTest, EffectsOnLetTheNextEffectSoundAndOffStopsWhatPlays) {
    OpenSettings();
    // The vibrate switch serves only as something to tap, for the click it makes.
    ASSERT_TRUE(menu.Tap(MainMenuControls::VIBRATE_TOGGLE));
    EXPECT_TRUE(Sound().sfx->isPlaying()) << "effects start switched on: the tap clicks";
    // This click falls silent too, so switching effects off has to stop sounds already playing and
    // not just hold back later ones.
    ASSERT_TRUE(menu.Tap(MainMenuControls::EFFECT_TOGGLE));
    EXPECT_FALSE(Sound().sfx->isPlaying()) << "off stops what plays";
    ASSERT_TRUE(menu.Tap(MainMenuControls::EFFECT_TOGGLE));
    EXPECT_TRUE(Sound().sfx->isPlaying()) << "the tap's own click is the next effect";
    ASSERT_TRUE(menu.Tap(MainMenuControls::EFFECT_TOGGLE));
    EXPECT_FALSE(Sound().sfx->isPlaying());
    // The second source may be null, which counts as silent.
    EXPECT_FALSE(Sound().secondarySfx && Sound().secondarySfx->isPlaying());
}

// The countdown of the next round speaks only with effects switched on in the settings.
TEST_F(SettingsTest, TheRoundsCountdownVoicesFollowTheEffectsSwitch) {
    for (const bool effectsOn : {false, true}) {
        SCOPED_TRACE(effectsOn ? "effects on" : "effects off");
        // Stored settings outlive the restart, so both passes tap the switch: the first finds it
        // on and turns it off, the second finds it off and turns it on.
        game.SimulateRestart();
        OpenSettings();
        if (On(MainMenuControls::EFFECT_TOGGLE) != effectsOn) {  // on from the first start
            ASSERT_TRUE(menu.Tap(MainMenuControls::EFFECT_TOGGLE));
        }
        ASSERT_TRUE(menu.Tap(MainMenuControls::CLOSE_SETTINGS));
        ASSERT_TRUE(menu.Tap(MainMenuControls::PLAY));
        ASSERT_TRUE(game.StepUntilScene("GamePlay"));
        bool voiced = false;
        // The condition doubles as a probe run while the countdown goes on. A voice may end before
        // play begins, so voiced keeps its true once it has been heard.
        game.StepUntil([&] {
            voiced = voiced || (SoundManager::instance && SoundManager::instance->startOver->isPlaying());
            return GameManager::instance && GameManager::instance->gameState == GameState::PLAYING;
        });
        EXPECT_EQ(voiced, effectsOn);
    }
}

}  // namespace
