#include "platform/audio/AudioDevice.h"

#include "platform/audio/HeadlessAudioDevice.h"
#include "platform/audio/MixerAudioDevice.h"

namespace engine {
namespace {

// Both devices are made on first use and never destroyed: sources hold voices on whichever device was
// current when they first played, and may be torn down by static destructors after any other object.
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

}  // namespace

AudioDevice& AudioDevice::Current() {
    return *CurrentSlot();
}

bool AudioDevice::UseMixer() {
    if (!Mixer()) Mixer() = MixerAudioDevice::Open();
    CurrentSlot() = Mixer() ? static_cast<AudioDevice*>(Mixer().get()) : &Headless();
    return Mixer() != nullptr;
}

void AudioDevice::UseHeadless() {
    CurrentSlot() = &Headless();
}

}  // namespace engine
