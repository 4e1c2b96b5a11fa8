/*
 * Holds 16-bit audio whose samples are given up front, made whole on first use, or produced piece
 * by piece on request. The sample count is fixed at construction, so length() answers without
 * making anything. Access to samples goes through Prepare(), which runs the one-time work under a
 * once flag; Read() then serves either kind of clip.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples)
    : name_(std::move(name)), count_(samples.size()), samples_(std::move(samples)) {
    // Uses up the flag, so Prepare() does not go on to call the empty make_.
    std::call_once(once_, [] {});
    made_ = true;
}

AudioClip::AudioClip(std::string name, size_t sampleCount, Maker make)
    : name_(std::move(name)), count_(sampleCount), make_(std::move(make)) {}

AudioClip::AudioClip(std::string name, size_t sampleCount, Preparer prepare, PieceMaker piece)
    : name_(std::move(name)), count_(sampleCount), prepare_(std::move(prepare)), piece_(std::move(piece)) {
    assert(piece_ && "a streamed clip makes its pieces");
}

std::shared_ptr<const AudioClip> AudioClip::Make(std::string name, std::vector<int16_t> samples) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::Deferred(std::string name, size_t sampleCount, Maker make) {
    return std::make_shared<const AudioClip>(std::move(name), sampleCount, std::move(make));
}

std::shared_ptr<const AudioClip> AudioClip::Streamed(std::string name, size_t sampleCount, Preparer prepare,
                                                     PieceMaker piece) {
    return std::make_shared<const AudioClip>(std::move(name), sampleCount, std::move(prepare),
                                             std::move(piece));
}

void AudioClip::Prepare() const {
    // Callers arriving meanwhile wait for the work to finish. If it throws, the flag stays unset
    // and the next call tries again, with the maker still in place.
    std::call_once(once_, [this] {
        if (piece_) {
            if (prepare_) prepare_();
            prepare_ = nullptr;
        } else {
            samples_ = make_();
            make_ = nullptr;
            assert(samples_.size() == count_ && "AudioClip: the maker made another length than it promised");
            // Read() relies on this length: a short result is filled with zeros, a long one is
            // cut.
            samples_.resize(count_);  // without asserts, the promised length holds
        }
        made_ = true;
    });
}

// Empty for a streamed clip; use Whole() or Read() there.
const std::vector<int16_t>& AudioClip::samples() const {
    Prepare();
    return samples_;
}

size_t AudioClip::Read(size_t from, size_t count, int16_t* out) const {
    Prepare();
    if (from >= count_) return 0;
    // With 1000 samples, asking for 256 from 900 gives 100; the caller must handle the rest of its
    // buffer.
    const size_t n = std::min(count, count_ - from);
    if (piece_)
        piece_(from, n, out);
    else
        std::copy_n(samples_.begin() + static_cast<std::ptrdiff_t>(from), n, out);
    return n;
}

std::vector<int16_t> AudioClip::Whole() const {
    if (!piece_) return samples();
    std::vector<int16_t> all(count_);
    Read(0, count_, all.data());
    return all;
}

bool AudioClip::made() const {
    return made_;
}

float AudioClip::length() const {
    // The count covers all channels together, hence the division by both.
    return static_cast<float>(count_) / static_cast<float>(SampleRate * Channels);
}

}  // namespace engine
