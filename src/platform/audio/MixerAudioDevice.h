#pragma once
// The sound card through SDL's audio device, mixed by us: one voice per source, each reading its clip's
// own samples in place (mono, 16-bit, 44.1 kHz: SDL converts the mix to whatever the card runs at), so
// a clip costs no second copy in the device's format however often it plays. A streamed clip (the
// music) is made a piece at a time in the mix itself: its voice holds one piece, and the next is made
// when the voice reaches its end. Voices are mixed with headroom and the sum goes through a Limiter, so
// the mix never clips; muting silences the sum, pausing holds every voice.

#include <SDL.h>

#include <atomic>
#include <memory>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Limiter.h"
#include "platform/audio/VoiceSlots.h"

namespace engine {

class MixerAudioDevice final : public AudioDevice {
public:
    // Opens the audio device; nullptr (and a logged reason) when it cannot be opened.
    static std::unique_ptr<MixerAudioDevice> Open();
    ~MixerAudioDevice() override;

    std::string_view name() const override { return "mixer"; }

    Voice OpenVoice() override;
    void CloseVoice(Voice voice) override;
    void Play(Voice voice, std::shared_ptr<const AudioClip> clip, bool loop, float volume) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;

    int openVoices() const { return slots_.inUse(); }

    // Stops every sound and closes the sound card (its thread ends here). Voices still held keep their
    // numbers and do nothing from then on; the destructor closes it too.
    void Close();
    // Stops the card's calls for samples for good (SDL plays silence from here on) without closing it;
    // then as closed. For a process about to end: see AudioDevice::SilenceMixerForExit.
    void Silence();

    // The output: 44.1 kHz, signed 16-bit, two channels (the mono voices on both).
    static constexpr int Rate = 44100;
    static constexpr int OutputChannels = 2;

private:
    // A streamed clip's piece: about 0.74 s of sound, made in about a millisecond (0.3 to 1.4 ms for the
    // music), on the audio thread while the device is locked.
    static constexpr size_t PieceFrames = 32768;

    // What the audio thread reads of a voice, changed by the main thread only with the device locked.
    struct Playing {
        std::shared_ptr<const AudioClip> clip;  // keeps the samples alive while they are read
        const int16_t* samples = nullptr;       // the clip's samples [base, base + have)
        size_t count = 0, at = 0;
        size_t base = 0, have = 0;
        std::vector<int16_t> piece;  // a streamed clip's piece being played; `samples` points into it
        int volume = 0;              // 0..MaxVolume, headroom included
        bool loop = false, sounding = false, held = false;
    };
    static constexpr int MaxVolume = 128;

    MixerAudioDevice();
    void OnPausedChanged(bool paused) override;
    void OnMutedChanged(bool muted) override;
    // Runs on SDL's audio thread, with the device locked: mixes every sounding voice into `stream`.
    static void Mix(void* self, Uint8* stream, int bytes);
    // Makes the streamed clip's piece that starts at the voice's place (on the audio thread).
    static void NextPiece(Playing& voice);

    SDL_AudioDeviceID device_ = 0;
    bool closed_ = false;
    VoiceSlots slots_;
    std::vector<Playing> voices_;  // by voice number; grown only with the device locked
    Limiter limiter_;
    std::atomic<bool> muted_{false};
};

}  // namespace engine
