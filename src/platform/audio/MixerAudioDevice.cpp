#include "platform/audio/MixerAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

constexpr int BlockFrames = 1024;  // about 23 ms of latency at 44.1 kHz

// The voices are added up in 16 bits and the sum is clipped, so every voice plays at a quarter of its
// volume, which leaves room for four full-scale sources at once, and the limiter on the sum gives back
// twice that (the mix ends 6 dB under the clips' own level) and keeps whatever peaks together under
// -1 dBFS.
constexpr float Headroom = 0.25f;
constexpr float Makeup = 2.0f;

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

// A lock on the device for the main thread's changes to what the audio thread reads.
class Locked final {
public:
    explicit Locked(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~Locked() { SDL_UnlockAudioDevice(device_); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    SDL_AudioDeviceID device_;
};

}  // namespace

MixerAudioDevice::MixerAudioDevice() : limiter_(Limiter::Settings{.makeup = Makeup}, Rate, OutputChannels) {}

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
    std::unique_ptr<MixerAudioDevice> mixer(new MixerAudioDevice());
    SDL_AudioSpec wanted{};
    wanted.freq = Rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = OutputChannels;
    wanted.samples = BlockFrames;
    wanted.callback = Mix;
    wanted.userdata = mixer.get();
    // No changes allowed: SDL converts our format to the card's, so the mix is always the one above.
    SDL_AudioSpec got{};
    mixer->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (mixer->device_ == 0) {
        NoSound(SDL_GetError());
        // Quitting now would wait about 100 ms for SDL's device-watching thread (ALSA's hotplug
        // thread) on the way to the first frame; the subsystem is left up and goes with the process.
        heldAfterFailure = true;
        return nullptr;
    }
    Log::Debug(std::string("Audio: sound card on \"") + SDL_GetCurrentAudioDriver() + "\", " +
               std::to_string(Rate) + " Hz, " + std::to_string(OutputChannels) +
               " channels, mixed by the game");
    SDL_PauseAudioDevice(mixer->device_, 0);
    return mixer;
}

MixerAudioDevice::~MixerAudioDevice() {
    Close();
}

void MixerAudioDevice::Close() {
    if (closed_) return;
    closed_ = true;
    // A device that never opened (Open failed) leaves the audio system as Open left it: up.
    if (device_ == 0) return;
    // Closing the device ends its thread, so nothing reads the voices from here on.
    SDL_CloseAudioDevice(device_);
    for (Playing& playing : voices_) playing = {};
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioDevice::Mix(void* self, Uint8* stream, int bytes) {
    auto& mixer = *static_cast<MixerAudioDevice*>(self);
    auto* out = reinterpret_cast<int16_t*>(stream);
    const int frames = bytes / static_cast<int>(sizeof(int16_t)) / OutputChannels;
    std::memset(stream, 0, static_cast<size_t>(bytes));
    for (Playing& voice : mixer.voices_) {
        if (!voice.sounding || voice.held || voice.count == 0) continue;
        for (int f = 0; f < frames; ++f) {
            if (voice.at >= voice.count) {
                if (!voice.loop) {
                    voice.sounding = false;
                    break;
                }
                voice.at = 0;
            }
            if (voice.at < voice.base || voice.at >= voice.base + voice.have) {
                NextPiece(voice);
                if (voice.have == 0) {
                    voice.sounding = false;
                    break;
                }
            }
            // Each voice is added and the sum clipped, one voice after the other.
            const int sample = voice.samples[voice.at++ - voice.base] * voice.volume / MaxVolume;
            for (int c = 0; c < OutputChannels; ++c) {
                int16_t& o = out[f * OutputChannels + c];
                o = static_cast<int16_t>(std::clamp(o + sample, -32768, 32767));
            }
        }
        if (!voice.loop && voice.at >= voice.count) voice.sounding = false;
    }
    if (mixer.muted_.load(std::memory_order_relaxed)) {
        std::memset(stream, 0, static_cast<size_t>(bytes));
        return;
    }
    mixer.limiter_.Process(out, frames);
}

void MixerAudioDevice::NextPiece(Playing& voice) {
    voice.base = voice.at;
    voice.have = voice.clip->Read(voice.at, voice.piece.size(), voice.piece.data());
    voice.samples = voice.piece.data();
}

AudioDevice::Voice MixerAudioDevice::OpenVoice() {
    bool grown = false;
    const Voice voice = slots_.Acquire(grown);
    if (grown && !closed_) {
        const Locked locked(device_);
        voices_.resize(static_cast<size_t>(slots_.size()));
    }
    return voice;
}

void MixerAudioDevice::Silence() {
    if (closed_) return;
    closed_ = true;
    // Paused under the device's lock: once this returns no call of Mix is running or will start.
    if (device_ != 0) SDL_PauseAudioDevice(device_, 1);
}

void MixerAudioDevice::CloseVoice(Voice voice) {
    if (!closed_) Stop(voice);
    slots_.Release(voice);
}

void MixerAudioDevice::Play(Voice voice, std::shared_ptr<const AudioClip> clip, bool loop, float volume) {
    if (closed_ || !slots_.Valid(voice) || !clip) return;
    // Made (synthesised) outside the lock, so the audio thread never waits for it: a held clip's
    // samples, or a streamed clip's preparation and first piece.
    clip->Prepare();
    Playing playing;
    playing.count = clip->sampleCount();
    if (clip->streamed()) {
        playing.piece.resize(std::min(PieceFrames, playing.count));
        playing.have = clip->Read(0, playing.piece.size(), playing.piece.data());
        playing.samples = playing.piece.data();
    } else {
        playing.samples = clip->samples().data();
        playing.have = playing.count;
    }
    playing.clip = std::move(clip);
    playing.volume = static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * Headroom * MaxVolume + 0.5f);
    playing.loop = loop;
    playing.sounding = true;
    // A sound asked for while everything holds still waits with the rest.
    playing.held = AudioDevice::paused();
    Playing before;  // let go of outside the lock
    {
        const Locked locked(device_);
        before = std::move(voices_[static_cast<size_t>(voice)]);
        voices_[static_cast<size_t>(voice)] = std::move(playing);
    }
}

void MixerAudioDevice::OnPausedChanged(bool paused) {
    if (closed_) return;
    const Locked locked(device_);
    for (Playing& playing : voices_) playing.held = paused;
}

void MixerAudioDevice::OnMutedChanged(bool muted) {
    muted_.store(muted, std::memory_order_relaxed);
}

void MixerAudioDevice::Stop(Voice voice) {
    if (closed_ || !slots_.Valid(voice)) return;
    Playing before;  // let go of outside the lock
    {
        const Locked locked(device_);
        before = std::move(voices_[static_cast<size_t>(voice)]);
        voices_[static_cast<size_t>(voice)] = {};
    }
}

bool MixerAudioDevice::IsPlaying(Voice voice) const {
    if (closed_ || !slots_.Valid(voice)) return false;
    const Locked locked(device_);
    return voices_[static_cast<size_t>(voice)].sounding;
}

}  // namespace engine
