#pragma once
// The sound card through SDL_mixer: one mixer channel per voice, clips converted to the device's format
// once (as Mix_Chunk) and kept for the life of the device. The game's clips are made once per process,
// so the cache holds at most one chunk per cue. Voices are mixed with headroom and the sum goes through
// a Limiter, so the mix never clips; muting silences the sum, pausing holds every channel.

#include <map>
#include <memory>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/VoiceSlots.h"

struct Mix_Chunk;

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

private:
    void OnPausedChanged(bool paused) override;
    void OnMutedChanged(bool muted) override;
    MixerAudioDevice() = default;
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);

    struct Cached {
        std::shared_ptr<const AudioClip> clip;  // keeps the key's address from being reused
        Mix_Chunk* chunk = nullptr;
    };

    bool closed_ = false;
    VoiceSlots slots_;
    std::map<const AudioClip*, Cached> chunks_;
};

}  // namespace engine
