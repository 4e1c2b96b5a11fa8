#include "platform/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

#include "platform/audio/AudioClip.h"
#include "platform/audio/Limiter.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

constexpr int OutputChannels = 2;  // our clips are mono; SDL_mixer spreads them over both speakers
constexpr int ChunkSize = 1024;    // about 23 ms of latency at 44.1 kHz

// SDL_mixer adds its channels up and clips the sum. So every voice plays at a quarter of its volume,
// which leaves room for four full-scale sources at once, and the limiter on the sum gives back
// twice that (the mix ends 6 dB under the clips' own level) and keeps whatever peaks together under
// -1 dBFS.
constexpr float Headroom = 0.25f;
constexpr float Makeup = 2.0f;

struct PostMix {
    std::unique_ptr<Limiter> limiter;
    std::atomic<bool> muted{false};
};

// Read by SDL's audio thread, which may still be running while the exit handlers destroy statics: so it
// is made once and never destroyed, and Close() takes the callback away before the thread ends.
PostMix& Post() {
    static auto* post = new PostMix();
    return *post;
}

// Runs on SDL's audio thread with the mixed block.
void AfterMixing(void*, Uint8* stream, int bytes) {
    PostMix& post = Post();
    if (post.muted.load(std::memory_order_relaxed)) {
        std::memset(stream, 0, static_cast<size_t>(bytes));
        return;
    }
    if (post.limiter)
        post.limiter->Process(reinterpret_cast<int16_t*>(stream),
                              bytes / static_cast<int>(sizeof(int16_t)) / post.limiter->channels());
}

#if defined(__linux__) && !defined(__ANDROID__)
// ALSA prints its own complaints straight to stderr (eight lines on a machine without a sound card)
// unless an error handler is set. SDL loads libasound itself, so the handler goes into the same copy of
// the library, opened here by its name; its lines go to the debug log instead.
void AlsaToLog(const char* file, int line, const char* function, int err, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Log::Debug(std::string("ALSA: ") + text + " (" + (function ? function : "?") + ", " +
               (file ? file : "?") + ":" + std::to_string(line) + (err ? ", " + std::to_string(err) : "") +
               ")");
}

void QuietenAlsa() {
    static bool done = false;
    if (done) return;
    done = true;
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;  // no ALSA, no noise; the library stays loaded for SDL while the game runs
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(AlsaToLog);
}
#else
void QuietenAlsa() {}
#endif

void NoSound(const std::string& why) {
    Log::Problem("sound", "no sound device (" + why + "): playing silently");
}

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open() {
    QuietenAlsa();
    // A later attempt starts the audio subsystem afresh, on whatever driver is named by then.
    static bool heldAfterFailure = false;
    if (heldAfterFailure) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    heldAfterFailure = false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        NoSound(SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(AudioClip::SampleRate, AUDIO_S16SYS, OutputChannels, ChunkSize) != 0) {
        NoSound(Mix_GetError());
        // Quitting now would wait about 100 ms for SDL's device-watching thread (ALSA's hotplug
        // thread) on the way to the first frame; the subsystem is left up and goes with the process.
        heldAfterFailure = true;
        return nullptr;
    }
    Mix_AllocateChannels(0);  // channels are added one per voice as sources ask for them
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    Log::Debug(std::string("Audio: SDL_mixer on \"") + SDL_GetCurrentAudioDriver() + "\", " +
               std::to_string(rate) + " Hz, " + std::to_string(channels) + " channels");
    // The format was asked for without leave to change; the channel count and rate may differ.
    Post().limiter = std::make_unique<Limiter>(Limiter::Settings{.makeup = Makeup}, rate, channels);
    Mix_SetPostMix(AfterMixing, nullptr);
    return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice());
}

MixerAudioDevice::~MixerAudioDevice() {
    Close();
}

void MixerAudioDevice::Close() {
    if (closed_) return;
    closed_ = true;
    // The callback goes first and the channels stop before the device (and its thread) is closed, so
    // nothing the thread reads is taken away while it still runs.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    for (auto& [key, cached] : chunks_) Mix_FreeChunk(cached.chunk);
    chunks_.clear();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::Voice MixerAudioDevice::OpenVoice() {
    bool grown = false;
    const Voice voice = slots_.Acquire(grown);
    if (grown && !closed_) Mix_AllocateChannels(slots_.size());
    return voice;
}

void MixerAudioDevice::CloseVoice(Voice voice) {
    if (!closed_) Stop(voice);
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
    if (closed_ || !slots_.Valid(voice) || !clip) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    Mix_Volume(voice, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * Headroom * MIX_MAX_VOLUME + 0.5f));
    if (Mix_PlayChannel(voice, chunk, loop ? -1 : 0) < 0) {
        Log::Error("Audio: cannot play clip " + clip->name() + " (" + Mix_GetError() + ")");
        return;
    }
    // A sound asked for while everything holds still waits with the rest.
    if (AudioDevice::paused()) Mix_Pause(voice);
}

void MixerAudioDevice::OnPausedChanged(bool paused) {
    if (closed_) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

void MixerAudioDevice::OnMutedChanged(bool muted) {
    Post().muted.store(muted, std::memory_order_relaxed);
}

void MixerAudioDevice::Stop(Voice voice) {
    if (!closed_ && slots_.Valid(voice)) Mix_HaltChannel(voice);
}

bool MixerAudioDevice::IsPlaying(Voice voice) const {
    return !closed_ && slots_.Valid(voice) && Mix_Playing(voice) != 0;
}

}  // namespace engine
