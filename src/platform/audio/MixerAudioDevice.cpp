#include "platform/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

constexpr int OutputChannels = 2;  // our clips are mono; SDL_mixer spreads them over both speakers
constexpr int ChunkSize = 1024;    // about 23 ms of latency at 44.1 kHz

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("Audio: no audio device (") + SDL_GetError() + "); sound is off");
        return nullptr;
    }
    if (Mix_OpenAudio(AudioClip::SampleRate, AUDIO_S16SYS, OutputChannels, ChunkSize) != 0) {
        Log::Error(std::string("Audio: cannot open the audio device (") + Mix_GetError() + "); sound is off");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(0);  // channels are added one per voice as sources ask for them
    Log::Debug(std::string("Audio: SDL_mixer on \"") + SDL_GetCurrentAudioDriver() + "\"");
    return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice());
}

MixerAudioDevice::~MixerAudioDevice() {
    Mix_HaltChannel(-1);
    for (auto& [key, cached] : chunks_) Mix_FreeChunk(cached.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::Voice MixerAudioDevice::OpenVoice() {
    bool grown = false;
    const Voice voice = slots_.Acquire(grown);
    if (grown) Mix_AllocateChannels(slots_.size());
    return voice;
}

void MixerAudioDevice::CloseVoice(Voice voice) {
    Stop(voice);
    slots_.Release(voice);
}

Mix_Chunk* MixerAudioDevice::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto found = chunks_.find(clip.get()); found != chunks_.end()) return found->second.chunk;
    // Handing SDL_mixer a WAV image lets it convert our 44.1 kHz mono to whatever the device runs at.
    const std::vector<uint8_t> wav = WavFile::Encode(*clip);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) {
        Log::Error("Audio: cannot convert clip " + clip->name() + " (" + Mix_GetError() + ")");
        return nullptr;
    }
    chunks_.emplace(clip.get(), Cached{clip, chunk});
    return chunk;
}

void MixerAudioDevice::Play(Voice voice, std::shared_ptr<const AudioClip> clip, bool loop, float volume) {
    if (!slots_.Valid(voice) || !clip) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    Mix_Volume(voice, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
    if (Mix_PlayChannel(voice, chunk, loop ? -1 : 0) < 0)
        Log::Error("Audio: cannot play clip " + clip->name() + " (" + Mix_GetError() + ")");
}

void MixerAudioDevice::Stop(Voice voice) {
    if (slots_.Valid(voice)) Mix_HaltChannel(voice);
}

bool MixerAudioDevice::IsPlaying(Voice voice) const {
    return slots_.Valid(voice) && Mix_Playing(voice) != 0;
}

}  // namespace engine
