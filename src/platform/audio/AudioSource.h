#pragma once
// A component that plays one clip at a time through the current audio device.
//
//   source.clip = bank.Clip(SFX::EAT_1);   // assigning neither starts nor stops anything
//   source.Play();                          // from the beginning, cutting what this source played
//   if (source.isPlaying()) ...
//
// Defaults are a fresh source's: no clip, no looping, full volume. A source that is switched off or
// destroyed falls silent; Play() on a source that is not active and enabled is refused with a log line.

#include <memory>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource final : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    std::shared_ptr<const AudioClip> clip;
    bool loop = false;    // read by Play()
    float volume = 1.0f;  // 0..1, read by Play()

    void Play();  // does nothing without a clip
    void Stop();
    bool isPlaying() const;

    void OnDisable() override;

private:
    // The voice on the current device, opened on first use (and again if the backend changed device).
    AudioDevice::Voice VoiceOnCurrentDevice();
    void CloseVoice();

    AudioDevice* device_ = nullptr;
    AudioDevice::Voice voice_ = -1;
};

}  // namespace engine
