#include "sound/SoundManagerFactory.h"

#include <string>

#include "platform/core/Scene.h"
#include "sound/SoundBank.h"
#include "sound/SoundManager.h"

namespace tumbleton {

namespace {

// The mix. Music clips are already made about 9 dB under the effects; the tile voices, which a cleared
// path fires in quick succession, and the looping shout sit a little under the other effects.
constexpr float MusicVolume = 1.0f;
constexpr float EffectVolume = 1.0f;  // as the secondary source's default, so both effect sources match
constexpr float VoiceVolume = 0.9f;
constexpr float TileVoiceVolume = 0.6f;
constexpr float LoopVolume = 0.7f;

engine::AudioSource& AddSource(engine::Scene& scene, engine::SceneObject& manager, std::string name,
                               bool loop, float volume) {
    auto& source = scene.CreateObject(std::move(name), &manager).AddComponent<engine::AudioSource>();
    source.loop = loop;
    source.volume = volume;
    return source;
}

template <typename Cue, typename Entry>
void Fill(std::vector<Entry>& table) {
    const SoundBank& bank = SoundBank::Get();
    for (Cue cue : CueInfo<Cue>::all) table.push_back(Entry{cue, bank.Clip(cue)});
}

}  // namespace

SoundManager& CreateSoundManager(engine::Scene& scene, engine::SceneObject* parent) {
    engine::SceneObject& object = scene.CreateObject("SoundManager", parent);
    SoundManager& manager = object.AddComponent<SoundManager>();
    manager.bgm = AddSource(scene, object, "Music", true, MusicVolume);
    manager.sfx = AddSource(scene, object, "Effects", false, EffectVolume);
    manager.startOver = AddSource(scene, object, "StartOver", false, VoiceVolume);
    manager.blockSound = AddSource(scene, object, "BlockSound", false, TileVoiceVolume);
    manager.loopSound = AddSource(scene, object, "LoopSound", true, LoopVolume);
    Fill<SFX>(manager.sfxs);
    Fill<BGM>(manager.bgms);
    Fill<STARTOVER>(manager.startOvers);
    Fill<BLOCKSOUND>(manager.blocks);
    return manager;
}

}  // namespace tumbleton
