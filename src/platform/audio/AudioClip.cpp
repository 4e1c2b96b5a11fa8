/*
 * Holds a clip's samples, either given at construction or made by a callback on first request.
 * Both kinds share one once-flag, which decides whether the maker still has to run.
 */
#include "platform/audio/AudioClip.h"

#include <cassert>
#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples)
    : name_(std::move(name)), count_(samples.size()), samples_(std::move(samples)) {
    // Spends the flag, so samples() skips its lambda and never calls the empty make_.
    std::call_once(once_, [] {});
    made_ = true;
}

AudioClip::AudioClip(std::string name, size_t sampleCount, Maker make)
    : name_(std::move(name)), count_(sampleCount), make_(std::move(make)) {}

std::shared_ptr<const AudioClip> AudioClip::Make(std::string name, std::vector<int16_t> samples) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::Deferred(std::string name, size_t sampleCount, Maker make) {
    return std::make_shared<const AudioClip>(std::move(name), sampleCount, std::move(make));
}

const std::vector<int16_t>& AudioClip::samples() const {
    std::call_once(once_, [this] {
        samples_ = make_();
        // Frees whatever the maker captured; it is not needed again.
        make_ = nullptr;
        assert(samples_.size() == count_ && "AudioClip: the maker made another length than it promised");
        samples_.resize(count_);  // without asserts, the promised length holds
        // Set last, so made() turns true only once the samples are complete.
        made_ = true;
    });
    return samples_;
}

bool AudioClip::made() const {
    return made_;
}

float AudioClip::length() const {
    // Uses the promised count: 11025 samples give 0.25 s.
    return static_cast<float>(count_) / static_cast<float>(SampleRate * Channels);
}

}  // namespace engine
