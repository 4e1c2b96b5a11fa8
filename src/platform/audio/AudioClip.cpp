#include "platform/audio/AudioClip.h"

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {}

std::shared_ptr<const AudioClip> AudioClip::Make(std::string name, std::vector<int16_t> samples) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

float AudioClip::length() const {
    return static_cast<float>(samples_.size()) / static_cast<float>(SampleRate * Channels);
}

}  // namespace engine
