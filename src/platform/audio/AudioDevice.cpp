#include "platform/audio/AudioDevice.h"

#include <string>

#include "platform/audio/HeadlessAudioDevice.h"
#include "platform/audio/MixerAudioDevice.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// Both devices are made on first use. The silent one is never destroyed and the mixer only by CloseMixer
// once no voice is open on it: sources hold voices on whichever device was current when they first
// played, and may be torn down by static destructors after any other object.
HeadlessAudioDevice& Headless() {
    static auto* device = new HeadlessAudioDevice();
    return *device;
}

std::unique_ptr<MixerAudioDevice>& Mixer() {
    static auto* device = new std::unique_ptr<MixerAudioDevice>();
    return *device;
}

AudioDevice*& CurrentSlot() {
    static AudioDevice* current = &Headless();
    return current;
}

struct Held {
    bool paused = false, muted = false;
};
Held& held() {
    static Held h;
    return h;
}

}  // namespace

AudioDevice& AudioDevice::Current() {
    return *CurrentSlot();
}

bool AudioDevice::UseMixer() {
    const bool opened = !Mixer();
    if (!Mixer()) Mixer() = MixerAudioDevice::Open();
    CurrentSlot() = Mixer() ? static_cast<AudioDevice*>(Mixer().get()) : &Headless();
    if (opened && Mixer()) {
        AudioDevice& mixer = *Mixer();
        if (held().paused) mixer.OnPausedChanged(true);
        // Told either way: a mixer opened again after CloseMixer must not keep the mute it closed with.
        mixer.OnMutedChanged(held().muted);
    }
    return Mixer() != nullptr;
}

void AudioDevice::SetPaused(bool paused) {
    if (held().paused == paused) return;
    held().paused = paused;
    Current().OnPausedChanged(paused);
}

bool AudioDevice::paused() {
    return held().paused;
}

void AudioDevice::SetMuted(bool muted) {
    if (held().muted == muted) return;
    held().muted = muted;
    Current().OnMutedChanged(muted);
}

bool AudioDevice::muted() {
    return held().muted;
}

void AudioDevice::UseHeadless() {
    CurrentSlot() = &Headless();
}

void AudioDevice::CloseMixer() {
    if (!Mixer()) return;
    if (Mixer()->openVoices() > 0) {
        Log::Error("Audio: the sound card stays open while " + std::to_string(Mixer()->openVoices()) +
                   " source(s) hold a voice on it");
        return;
    }
    CurrentSlot() = &Headless();
    Mixer().reset();
}

void AudioDevice::SilenceMixerForExit() {
    if (!Mixer()) return;
    Mixer()->Silence();
    CurrentSlot() = &Headless();
}

void AudioDevice::ShutDownMixer() {
    if (!Mixer()) return;
    Mixer()->Close();
    CurrentSlot() = &Headless();
    if (Mixer()->openVoices() == 0) {
        Mixer().reset();
        return;
    }
    // Sources that still hold a voice may call it later (some are destroyed with the statics): the
    // closed device stays for them, never destroyed.
    (void)Mixer().release();
}

}  // namespace engine
