/*
 * Drives a scene's sound manager through its play and stop calls and checks which clip sits on
 * which source and whether it sounds. A play request has to pass a switch in Attributes and find
 * its cue's row in a table before a clip reaches a source. Ordinary effects share a primary source
 * and a second one made on demand, while music, the looping effect, the countdown voices and the
 * tile voices have one source each. The loop's timer, kept in startTime and stopTime, advances
 * with game time, so the tests move it on with Ticks. All the suites are aliases of one fixture,
 * which supplies the manager and the helpers.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "SoundSceneTest.h"
#include "platform/core/Time.h"
#include "sound/SoundBank.h"

using namespace tumbleton;

namespace {

using engine::LocalClock;

using MusicTest = SoundSceneTest;
using EffectTest = SoundSceneTest;
using LoopTest = SoundSceneTest;
using VoiceTest = SoundSceneTest;
using SwitchTest = SoundSceneTest;
using TableTest = SoundSceneTest;

TEST_F(MusicTest, DayRunsFromSevenInTheMorningToJustBeforeSevenInTheEvening) {
    struct Case {
        int hour;
        const char* track;
    };
    // Both edges are taken from either side: 6 and 7 in the morning, 18 and 19 in the evening.
    // Hours 0 and 23 show that night runs across midnight.
    const Case cases[] = {{0, "BGM_MENU_NIGHT"}, {6, "BGM_MENU_NIGHT"}, {7, "BGM_MENU_DAY"},
                          {12, "BGM_MENU_DAY"},  {18, "BGM_MENU_DAY"},  {19, "BGM_MENU_NIGHT"},
                          {23, "BGM_MENU_NIGHT"}};
    for (const Case& c : cases) {
        LocalClock::PinHour(c.hour);  // 06:59 is hour 6 and 18:59 hour 18: only the hour is read
        // The first track is the day's and the second the night's. Nothing is stopped between
        // cases, so each request also has to replace the track before it.
        manager->PlayBGM(BGM::MENU_DAY, BGM::MENU_NIGHT);
        EXPECT_EQ(ClipOn(manager->bgm), c.track) << "at " << c.hour << ":00";
        EXPECT_TRUE(Playing(manager->bgm));
    }
}

TEST_F(MusicTest, TheRoundPicksItsOwnDayAndNightTracks) {
    LocalClock::PinHour(9);
    manager->PlayBGM(BGM::GAME_DAY, BGM::GAME_NIGHT);
    EXPECT_EQ(ClipOn(manager->bgm), "BGM_GAME_DAY");
    // Moving the clock is followed by a new request, because the track is chosen when PlayBGM is
    // called.
    LocalClock::PinHour(22);
    manager->PlayBGM(BGM::GAME_DAY, BGM::GAME_NIGHT);
    EXPECT_EQ(ClipOn(manager->bgm), "BGM_GAME_NIGHT");
}

TEST_F(MusicTest, OnlyAMusicFlagOfExactlyOnePlaysAnything) {
    // Non-zero is not enough: 2, -1 and 100 count as off just as 0 does.
    for (int flag : {0, 2, -1, 100}) {
        Attributes::backgroundMusic = flag;
        LocalClock::PinHour(12);
        manager->PlayBGM(BGM::MENU_DAY, BGM::MENU_NIGHT);
        manager->PlayBGM(BGM::GAME_DAY);
        EXPECT_FALSE(Playing(manager->bgm)) << "flag " << flag;
        // An empty name shows that the request was dropped before any clip was put on the source,
        // not started and then stopped.
        EXPECT_EQ(ClipOn(manager->bgm), "") << "flag " << flag;
    }
}

TEST_F(MusicTest, MusicLoopsUntilTheMusicSwitchGoesOff) {
    manager->PlayBGM(BGM::MENU_DAY);
    // Twice the clip's length: a source that did not loop would have fallen silent by now.
    Ticks(TicksFor(manager->bgm->clip->length() * 2));
    EXPECT_TRUE(Playing(manager->bgm));

    manager->StopAllPlayBGM();  // the switch is still on: nothing happens
    EXPECT_TRUE(Playing(manager->bgm));

    Attributes::backgroundMusic = Attributes::IS_OFF;
    manager->StopAllPlayBGM();
    EXPECT_FALSE(Playing(manager->bgm));
}

TEST_F(EffectTest, ThreeQuickEffectsTheFirstKeepsThePrimaryAndTheThirdCutsTheSecond) {
    manager->PlaySFX(SFX::EAT_1);
    EXPECT_EQ(ObjectsNamed("SFX"), 0);  // one effect needs no second source

    manager->PlaySFX(SFX::HENTAI);
    ASSERT_TRUE(manager->secondarySfx);
    EXPECT_EQ(ClipOn(manager->secondarySfx), "SFX_HENTAI");

    // No ticks have passed, so both sources are still busy and the third effect has to cut one of
    // them: the second.
    manager->PlaySFX(SFX::DOG);
    EXPECT_EQ(ClipOn(manager->sfx), "SFX_EAT_1");
    EXPECT_TRUE(Playing(manager->sfx));
    EXPECT_EQ(ClipOn(manager->secondarySfx), "SFX_DOG");
    EXPECT_TRUE(Playing(manager->secondarySfx));

    // The third effect reused the second source; still only one was made.
    EXPECT_EQ(ObjectsNamed("SFX"), 1);
    EXPECT_EQ(manager->secondarySfx->gameObject().parent(), nullptr);  // at the root of the scene
}

TEST_F(EffectTest, TheNextEffectAfterThePrimaryFinishedTakesThePrimaryAgain) {
    manager->PlaySFX(SFX::CLICK_BUTTON);
    // The second effect is there to create the secondary source, so that the next request has two
    // sources to choose from.
    manager->PlaySFX(SFX::OPEN_DIALOG);
    // One tick beyond the clip's length, so that the primary has surely finished.
    Ticks(TicksFor(manager->sfx->clip->length()) + 1);
    ASSERT_FALSE(Playing(manager->sfx));

    manager->PlaySFX(SFX::EAT_1);
    EXPECT_EQ(ClipOn(manager->sfx), "SFX_EAT_1");
    // The secondary keeps its old clip, which shows that the new effect never touched it.
    EXPECT_EQ(ClipOn(manager->secondarySfx), "SFX_OPEN_DIALOG");
}

TEST_F(EffectTest, ASecondarySourceThatWasDestroyedIsMadeAgainWhenNeeded) {
    manager->PlaySFX(SFX::EAT_1);
    manager->PlaySFX(SFX::HENTAI);
    CurrentScene().Destroy(manager->secondarySfx->gameObject());
    // The object is gone only after a tick; from then on the manager's reference to it tests
    // false.
    Ticks(1);
    EXPECT_FALSE(manager->secondarySfx);

    // If the first sound is still going, this request makes the new source and the next one cuts
    // it; if not, this takes the primary and the next one makes the source. Either way the dog
    // ends up on the secondary.
    manager->PlaySFX(SFX::EAT_1);
    manager->PlaySFX(SFX::DOG);
    ASSERT_TRUE(manager->secondarySfx);
    EXPECT_EQ(ClipOn(manager->secondarySfx), "SFX_DOG");
    EXPECT_EQ(ObjectsNamed("SFX"), 1);
}

TEST_F(LoopTest, TheYellLoopsForEightSecondsOfGameTimeThenStopsItself) {
    manager->PlaySFX(SFX::BLOCK_YELL, 8);
    EXPECT_EQ(ClipOn(manager->loopSound), "SFX_BLOCK_YELL");
    // 7.9 seconds and then 0.2 more make 8.1, which brackets the eight-second limit closely from
    // both sides.
    Ticks(TicksFor(7.9f));
    EXPECT_TRUE(Playing(manager->loopSound));  // far past the clip's own length: it loops
    Ticks(TicksFor(0.2f));
    EXPECT_FALSE(Playing(manager->loopSound));
    // Zero means that no timer is set.
    EXPECT_EQ(manager->stopTime, 0.0f);
}

TEST_F(LoopTest, TheTimerCountsScaledGameTime) {
    engine::Time::timeScale = 0.5f;  // a slowed game: eight game seconds take sixteen
    manager->PlaySFX(SFX::BLOCK_YELL, 8);
    // At half speed 15.8 seconds are 7.9 of game time, just short of eight; 0.4 more bring it to
    // 8.1.
    Ticks(TicksFor(15.8f));
    EXPECT_TRUE(Playing(manager->loopSound));
    Ticks(TicksFor(0.4f));
    EXPECT_FALSE(Playing(manager->loopSound));
}

TEST_F(LoopTest, ANewRequestWhileOneRunsRestartsTheTimerFromZero) {
    manager->PlaySFX(SFX::BLOCK_YELL, 8);
    Ticks(TicksFor(5));
    manager->PlaySFX(SFX::BLOCK_YELL, 8);
    // Despite its name, startTime is the time run so far, counted up from zero towards stopTime.
    EXPECT_EQ(manager->startTime, 0.0f);
    Ticks(TicksFor(7.5f));  // 12.5 s after the first request
    EXPECT_TRUE(Playing(manager->loopSound));
    // The second request has now run 7.5 + 0.7 = 8.2 seconds, past its own eight.
    Ticks(TicksFor(0.7f));
    EXPECT_FALSE(Playing(manager->loopSound));
}

TEST_F(LoopTest, StopLoopSFXEndsItAtOnceWhateverTheSwitches) {
    manager->PlaySFX(SFX::BLOCK_YELL, 8);
    Ticks(10);
    // Effects are switched off first to show that this stop ignores the switch, unlike
    // StopPlaySTART_OVER and StopAllPlaySFX.
    Attributes::effect = Attributes::IS_OFF;
    manager->StopLoopSFX();
    EXPECT_FALSE(Playing(manager->loopSound));
    EXPECT_EQ(manager->stopTime, 0.0f);
}

TEST_F(LoopTest, ATimeOfZeroLoopsUntilStopped) {
    // A time of zero sets no timer, so thirty seconds later the loop is still running.
    manager->PlaySFX(SFX::BLOCK_YELL, 0);
    Ticks(TicksFor(30));
    EXPECT_TRUE(Playing(manager->loopSound));
    manager->StopLoopSFX();
    EXPECT_FALSE(Playing(manager->loopSound));
}

TEST_F(LoopTest, ARequestForACueWithoutARowPlaysNothingYetItsTimerStopsTheLoopSource) {
    manager->PlaySFX(SFX::BLOCK_YELL, 0);  // a loop without a timer is running
    // The row is removed so that the next request finds no clip for its cue.
    std::erase_if(manager->sfxs, [](const SFXEntry& row) { return row.name == SFX::MISS_COMBO; });

    manager->PlaySFX(SFX::MISS_COMBO, 2);
    EXPECT_EQ(ClipOn(manager->loopSound), "SFX_BLOCK_YELL");
    // The timer is set even though no clip was found, so it now governs the yell that was looping
    // without one and ends it after two seconds.
    EXPECT_EQ(manager->stopTime, 2.0f);
    Ticks(TicksFor(1.9f));
    EXPECT_TRUE(Playing(manager->loopSound));
    Ticks(TicksFor(0.2f));
    EXPECT_FALSE(Playing(manager->loopSound));
}

TEST_F(LoopTest, WithEffectsOffARequestLeavesTheRunningLoopAndItsTimerAlone) {
    manager->PlaySFX(SFX::BLOCK_YELL, 8);
    Ticks(TicksFor(3));
    // About three seconds, the time the loop has already run.
    const float ranFor = manager->startTime;

    Attributes::effect = Attributes::IS_OFF;
    // The switch is checked before the timer is touched, so neither the twenty seconds nor a
    // restart takes hold.
    manager->PlaySFX(SFX::MISS_COMBO, 20);
    EXPECT_EQ(manager->startTime, ranFor);
    EXPECT_EQ(manager->stopTime, 8.0f);
    EXPECT_EQ(ClipOn(manager->loopSound), "SFX_BLOCK_YELL");
    EXPECT_TRUE(Playing(manager->loopSound));

    // 3 + 5.2 = 8.2 seconds since the first request, past its limit of eight.
    Ticks(TicksFor(5.2f));  // the original timer still ends the loop
    EXPECT_FALSE(Playing(manager->loopSound));
}

TEST_F(VoiceTest, StoppingTheLastSecondsVoiceStopsWhicheverVoicePlays) {
    manager->PlaySTART_OVER(STARTOVER::COUNT01_START);
    ASSERT_TRUE(Playing(manager->startOver));
    manager->StopPlaySTART_OVER(STARTOVER::LAST_7S);
    EXPECT_FALSE(Playing(manager->startOver));
    // The name does not choose which voice to stop: its clip is put on the one voice source, which
    // silences whatever was playing there.
    EXPECT_EQ(ClipOn(manager->startOver), "STARTOVER_LAST_7S");
}

TEST_F(VoiceTest, StoppingByANameWithoutARowChangesNothing) {
    manager->PlaySTART_OVER(STARTOVER::COUNT01_START);
    std::erase_if(manager->startOvers,
                  [](const STARTOVEREntry& row) { return row.name == STARTOVER::LAST_7S; });
    // Without a row there is no clip to put on the source, so the call ends before the stop as
    // well.
    manager->StopPlaySTART_OVER(STARTOVER::LAST_7S);
    EXPECT_TRUE(Playing(manager->startOver));
    EXPECT_EQ(ClipOn(manager->startOver), "STARTOVER_COUNT01_START");
}

TEST_F(VoiceTest, ANewVoiceCutsTheOneBefore) {
    manager->PlaySTART_OVER(STARTOVER::LAST_7S);
    manager->PlaySTART_OVER(STARTOVER::TIME_OVER);
    EXPECT_EQ(ClipOn(manager->startOver), "STARTOVER_TIME_OVER");

    // A cleared path asks for every tile's voice in one frame: only the last is heard.
    for (BLOCKSOUND voice : {BLOCKSOUND::APPLE_HAPPY, BLOCKSOUND::CORN_HAPPY, BLOCKSOUND::PUPPY_HAPPY})
        manager->PlayBLOCKSOUND(voice);
    EXPECT_EQ(ClipOn(manager->blockSound), "BLOCKSOUND_PUPPY_HAPPY");
    EXPECT_TRUE(Playing(manager->blockSound));
}

TEST_F(SwitchTest, SwitchingEffectsOffStopsBothEffectSourcesAndNothingElse) {
    // Two effects in a row, so that the secondary source exists and can be seen to stop.
    manager->PlaySFX(SFX::STORY);
    manager->PlaySFX(SFX::CAUVONG);
    manager->PlaySFX(SFX::BLOCK_YELL, 8);
    manager->PlaySTART_OVER(STARTOVER::LAST_7S);
    manager->PlayBLOCKSOUND(BLOCKSOUND::SUN_HAPPY);
    manager->PlayBGM(BGM::GAME_DAY);

    manager->StopAllPlaySFX();  // effects still on: nothing stops
    EXPECT_TRUE(Playing(manager->sfx));
    EXPECT_TRUE(Playing(manager->secondarySfx));

    Attributes::effect = Attributes::IS_OFF;
    manager->StopAllPlaySFX();
    EXPECT_FALSE(Playing(manager->sfx));
    EXPECT_FALSE(Playing(manager->secondarySfx));
    // The yell counts as an effect when it is started, yet this call leaves its source running;
    // StopLoopSFX is what ends it.
    EXPECT_TRUE(Playing(manager->loopSound));
    EXPECT_TRUE(Playing(manager->startOver));
    EXPECT_TRUE(Playing(manager->blockSound));
    EXPECT_TRUE(Playing(manager->bgm));
}

TEST_F(SwitchTest, WithEffectsOffNoEffectOrVoiceIsHeardButMusicIs) {
    for (int flag : {0, 2}) {
        Attributes::effect = flag;
        manager->PlaySFX(SFX::EAT_1);
        manager->PlaySFX(SFX::BLOCK_YELL, 8);
        manager->PlaySTART_OVER(STARTOVER::START);
        manager->PlayBLOCKSOUND(BLOCKSOUND::APPLE_HAPPY);
        manager->PlayBGM(BGM::MENU_DAY);
        // The list holds pointers to the manager's members, so one loop can check them all. The
        // secondary is left out because it must not exist here.
        for (const auto* source :
             {&manager->sfx, &manager->loopSound, &manager->startOver, &manager->blockSound})
            EXPECT_FALSE(Playing(*source)) << "effect flag " << flag;
        // The eight-second request was dropped whole: it left no timer behind.
        EXPECT_EQ(manager->stopTime, 0.0f);
        EXPECT_FALSE(manager->secondarySfx);
        EXPECT_TRUE(Playing(manager->bgm));
    }
}

TEST_F(SwitchTest, WithEffectsOffStoppingAVoiceIsDroppedToo) {
    manager->PlaySTART_OVER(STARTOVER::LAST_7S);
    Attributes::effect = Attributes::IS_OFF;
    manager->StopPlaySTART_OVER(STARTOVER::LAST_7S);
    // Compare StopLoopSFX, which works with effects off.
    EXPECT_TRUE(Playing(manager->startOver));  // it plays out, as the switch promises
}

TEST_F(SwitchTest, AFreshInstallPlaysMusicAndEffects) {
    ResetPersistentState();  // forget the switches the fixture set: back to the stored defaults
    manager->PlayBGM(BGM::MENU_DAY);
    manager->PlaySFX(SFX::CLICK_BUTTON);
    EXPECT_TRUE(Playing(manager->bgm));
    EXPECT_TRUE(Playing(manager->sfx));
}

TEST_F(TableTest, ACueWithoutARowChangesNothing) {
    manager->PlayBGM(BGM::MENU_DAY);
    manager->PlaySFX(SFX::EAT_1);
    // The tables are emptied while sounds are playing. The sources hold their own clips, so what
    // already sounds must carry on.
    manager->bgms.clear();
    manager->sfxs.clear();
    manager->blocks.clear();

    manager->PlayBGM(BGM::GAME_DAY);
    manager->PlaySFX(SFX::DOG);  // the primary is busy, yet no second source is made for nothing
    manager->PlayBLOCKSOUND(BLOCKSOUND::APPLE_HAPPY);
    EXPECT_EQ(ClipOn(manager->bgm), "BGM_MENU_DAY");
    EXPECT_TRUE(Playing(manager->bgm));
    EXPECT_EQ(ClipOn(manager->sfx), "SFX_EAT_1");
    // The row is looked up before a second source is made, so a missing cue leaves no object
    // behind.
    EXPECT_FALSE(manager->secondarySfx);
    EXPECT_FALSE(Playing(manager->blockSound));
}

TEST_F(TableTest, WithDuplicateNamesTheFirstRowWins) {
    const auto dog = SoundBank::Get().Clip(SFX::DOG);
    // The new row bears the first effect's name but the dog's clip, so the clip that plays tells
    // which of the two rows was found.
    manager->sfxs.insert(manager->sfxs.begin(), SFXEntry{SFX::EAT_1, dog});
    manager->PlaySFX(SFX::EAT_1);
    EXPECT_EQ(ClipOn(manager->sfx), "SFX_DOG");
}

TEST_F(TableTest, TheFactoryGivesEveryCueARowInOrderAndTheSourcesTheirSettings) {
    const auto expectRows = [](const auto& table, const auto& all) {
        // The loop below indexes both lists, so it must not run on unequal sizes; a failed ASSERT
        // leaves this lambda only, and the other tables are still checked.
        ASSERT_EQ(table.size(), all.size());
        for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(table[i].name, all[i]) << "row " << i;
    };
    expectRows(manager->bgms, CueInfo<BGM>::all);
    expectRows(manager->sfxs, CueInfo<SFX>::all);
    expectRows(manager->startOvers, CueInfo<STARTOVER>::all);
    expectRows(manager->blocks, CueInfo<BLOCKSOUND>::all);
    for (const auto& row : manager->bgms) EXPECT_GT(row.music->length(), 0.0f);
    for (const auto& row : manager->sfxs) EXPECT_GT(row.sound->length(), 0.0f);

    // Music and the loop source repeat by themselves; the others must not, or the primary would
    // never fall free for the next effect.
    EXPECT_TRUE(manager->bgm->loop);
    EXPECT_TRUE(manager->loopSound->loop);
    for (const auto* source : {&manager->sfx, &manager->startOver, &manager->blockSound})
        EXPECT_FALSE((*source)->loop);
    // The primary hangs under the manager's object, unlike the secondary, which is made at the
    // root of the scene.
    EXPECT_EQ(manager->sfx->gameObject().parent(), &manager->gameObject());
}

TEST_F(TableTest, EachScenesManagerTakesTheSlotAndTheSlotEmptiesWithTheScene) {
    // One scene with a manager and one without, to see the slot both taken over and emptied.
    engine::Engine::RegisterScene("Other", [](engine::Scene& scene) { CreateSoundManager(scene); });
    engine::Engine::RegisterScene("Silent", [](engine::Scene& scene) { scene.CreateObject("Nothing"); });
    engine::Engine::LoadScene("Other");
    // The tick lets the requested scene take over before the slot is looked at.
    Ticks(1);
    ASSERT_TRUE(SoundManager::instance);
    EXPECT_EQ(SoundManager::instance->scene().name(), "Other");
    // Scenes share the bank's clips: nothing is synthesised again for a new scene.
    EXPECT_EQ(SoundManager::instance->sfxs.front().sound, SoundBank::Get().Clip(SFX::OPEN_DIALOG));

    engine::Engine::LoadScene("Silent");
    Ticks(1);
    // The slot does not keep the manager of the scene that was left, so code running in such a
    // scene must test it before use.
    EXPECT_FALSE(SoundManager::instance);
}

}  // namespace
