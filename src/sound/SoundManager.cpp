/*
 * Turns cue requests into playback: a request passes the player's switch, finds its row in a
 * table, and hands that row's clip to an audio source. One-shots choose between two sources, while
 * music, voices and the timed loop each keep their own. The timed loop also needs Update each
 * frame, which counts game time in startTime until stopTime is reached. Stopping that loop ignores
 * the switches, so it can end after effects are turned off.
 */
#include "sound/SoundManager.h"

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/device/LocalClock.h"
#include "profile/Attributes.h"

namespace tumbleton {

namespace {

// The first row named `name`, or nullptr when the table has none.
template <typename Entry, typename Cue>
const Entry* Lookup(const std::vector<Entry>& table, Cue name) {
    // The result points into the table, so it holds only until the table changes; callers here use
    // it at once.
    for (const Entry& row : table)
        if (row.name == name) return &row;
    return nullptr;
}

void PlayClip(engine::AudioSource& source, std::shared_ptr<const engine::AudioClip> clip) {
    source.clip = std::move(clip);
    source.Play();
}

// A scene set up without one of the authored sources plays nothing through it rather than crashing.
void PlayClip(const engine::Ref<engine::AudioSource>& source, std::shared_ptr<const engine::AudioClip> clip) {
    if (source) PlayClip(*source, std::move(clip));
}

}  // namespace

void SoundManager::Update() {
    if (stopTime == 0) return;
    // The test comes before the addition, so the stop lands one update after the time is reached:
    // for 1 s at 0.4 s a frame, startTime goes 0.4, 0.8, 1.2 and the fourth update stops the loop.
    if (startTime < stopTime)
        startTime += engine::Time::deltaTime;
    else
        StopLoopSFX();
}

bool SoundManager::IsBgmOn() const {
    return Attributes::backgroundMusic == Attributes::IS_ON;
}

bool SoundManager::IsSfxOn() const {
    return Attributes::effect == Attributes::IS_ON;
}

void SoundManager::PlayBGM(BGM day, BGM night) {
    if (!IsBgmOn()) return;
    PlayBGM(engine::LocalClock::IsDay() ? day : night);
}

void SoundManager::PlayBGM(BGM bgmName) {
    if (!IsBgmOn()) return;
    if (const BGMEntry* row = Lookup(bgms, bgmName)) PlayClip(bgm, row->music);
}

void SoundManager::StopAllPlayBGM() {
    if (IsBgmOn()) return;
    if (bgm) bgm->Stop();
}

void SoundManager::PlaySFX(SFX sfxName) {
    if (!IsSfxOn()) return;
    // The source is chosen only once a row is found, so an unknown cue never creates the
    // secondary.
    if (const SFXEntry* row = Lookup(sfxs, sfxName)) PlayClip(sfxSouce(), row->sound);
}

void SoundManager::PlaySFX(SFX sfxName, float time) {
    if (!IsSfxOn()) return;
    startTime = 0;
    stopTime = time;
    if (const SFXEntry* row = Lookup(sfxs, sfxName)) PlayClip(loopSound, row->sound);
}

void SoundManager::StopLoopSFX() {
    if (loopSound) loopSound->Stop();
    // Disarms the timer, so Update returns early until the next timed request.
    stopTime = 0;
}

void SoundManager::StopAllPlaySFX() {
    if (IsSfxOn()) return;
    if (sfx) sfx->Stop();
    if (secondarySfx) secondarySfx->Stop();
}

void SoundManager::PlaySTART_OVER(STARTOVER stateOverName) {
    if (!IsSfxOn()) return;
    if (const STARTOVEREntry* row = Lookup(startOvers, stateOverName)) PlayClip(startOver, row->sound);
}

void SoundManager::StopPlaySTART_OVER(STARTOVER stateOverName) {
    if (!IsSfxOn() || !startOver) return;
    if (const STARTOVEREntry* row = Lookup(startOvers, stateOverName)) {
        startOver->clip = row->sound;
        startOver->Stop();
    }
}

void SoundManager::PlayBLOCKSOUND(BLOCKSOUND blockSoundName) {
    if (!IsSfxOn()) return;
    if (const BLOCKSOUNDEntry* row = Lookup(blocks, blockSoundName)) PlayClip(blockSound, row->sound);
}

engine::AudioSource& SoundManager::sfxSouce() {
    // With no primary set, everything goes to the secondary, so the returned reference has an
    // object behind it.
    if (sfx && !sfx->isPlaying()) return *sfx;
    if (!secondarySfx)
        secondarySfx = gameObject().scene().CreateObject("SFX").AddComponent<engine::AudioSource>();
    return *secondarySfx;
}

}  // namespace tumbleton
