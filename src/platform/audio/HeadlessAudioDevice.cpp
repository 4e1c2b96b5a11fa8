/*
 * Playback here is arithmetic: Play stamps an end time on the voice's state and IsPlaying compares
 * it with the clock, so no per-frame work is needed. States are indexed by the slot numbers, so
 * both grow together.
 */
#include "platform/audio/HeadlessAudioDevice.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Time.h"

namespace engine {

AudioDevice::Voice HeadlessAudioDevice::OpenVoice() {
    bool grown = false;
    const Voice voice = slots_.Acquire(grown);
    if (grown) states_.emplace_back();
    states_[voice] = State{};
    return voice;
}

// Stop comes first: once the slot is released the number is no longer valid, and Stop would do
// nothing.
void HeadlessAudioDevice::CloseVoice(Voice voice) {
    Stop(voice);
    slots_.Release(voice);
}

void HeadlessAudioDevice::Play(Voice voice, std::shared_ptr<const AudioClip> clip, bool loop, float) {
    if (!slots_.Valid(voice) || !clip) return;
    // An empty clip ends as it starts, looping or not: there is nothing to repeat.
    states_[voice] = State{.playing = true,
                           .loop = loop && clip->length() > 0.0f,
                           .endsAt = Time::unscaledTime + clip->length()};
}

void HeadlessAudioDevice::Stop(Voice voice) {
    if (slots_.Valid(voice)) states_[voice].playing = false;
}

bool HeadlessAudioDevice::IsPlaying(Voice voice) const {
    if (!slots_.Valid(voice)) return false;
    const State& state = states_[voice];
    return state.playing && (state.loop || Time::unscaledTime < state.endsAt);
}

}  // namespace engine
