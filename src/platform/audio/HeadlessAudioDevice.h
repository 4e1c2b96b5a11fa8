#pragma once
// The silent device: nothing is heard, but every voice keeps time as if it sounded. A voice plays for
// its clip's length in unscaled game time (Time::unscaledTime, which only frame ticks advance), and a
// looping voice plays until it is stopped. Tests and the autoplay bot therefore see exactly the
// isPlaying() a player's device would report, without a sound card and without the wall clock.

#include <memory>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/VoiceSlots.h"

namespace engine {

class HeadlessAudioDevice final : public AudioDevice {
public:
    std::string_view name() const override { return "headless"; }

    Voice OpenVoice() override;
    void CloseVoice(Voice voice) override;
    void Play(Voice voice, std::shared_ptr<const AudioClip> clip, bool loop, float volume) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;

private:
    struct State {
        bool playing = false;
        bool loop = false;
        double endsAt = 0;  // unscaled game time
    };

    VoiceSlots slots_;
    std::vector<State> states_;
};

}  // namespace engine
