#include "platform/audio/AudioSource.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace engine {

AudioSource::~AudioSource() {
    CloseVoice();
}

AudioDevice::Voice AudioSource::VoiceOnCurrentDevice() {
    AudioDevice& current = AudioDevice::Current();
    if (device_ != &current) {
        CloseVoice();
        device_ = &current;
        voice_ = current.OpenVoice();
    }
    return voice_;
}

void AudioSource::CloseVoice() {
    if (device_) device_->CloseVoice(voice_);
    device_ = nullptr;
    voice_ = -1;
}

void AudioSource::Play() {
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        Log::Debug("AudioSource: " + gameObject().name + " is not active; it cannot play");
        return;
    }
    const AudioDevice::Voice voice = VoiceOnCurrentDevice();
    device_->Play(voice, clip, loop, volume);
}

void AudioSource::Stop() {
    if (device_) device_->Stop(voice_);
}

bool AudioSource::isPlaying() const {
    // A voice left on a device that is no longer current is silent as far as the game is concerned.
    return device_ == &AudioDevice::Current() && device_->IsPlaying(voice_);
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
