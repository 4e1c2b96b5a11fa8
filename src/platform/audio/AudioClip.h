#pragma once
// A named piece of sound held in memory: 16-bit signed PCM, mono, 44100 samples per second.
// Clips are made once (the game synthesises its own) and never change afterwards, so sources and
// tables share them through std::shared_ptr<const AudioClip>.
//
// A deferred clip knows its name and length at once but makes its samples only when they are first
// asked for (a silent device, which times a clip by its length, never asks): any thread may ask, the
// samples are made once and every other asker waits for them.
//
//   auto clip = AudioClip::Deferred("SFX_EAT_1", 22050, [] { return Synthesise(); });
//   clip->length();    // 0.5 s, nothing made yet
//   clip->samples();   // made now

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip final {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 1;
    using Maker = std::function<std::vector<int16_t>()>;

    AudioClip(std::string name, std::vector<int16_t> samples);
    // `make` must return exactly `sampleCount` samples.
    AudioClip(std::string name, size_t sampleCount, Maker make);

    static std::shared_ptr<const AudioClip> Make(std::string name, std::vector<int16_t> samples);
    static std::shared_ptr<const AudioClip> Deferred(std::string name, size_t sampleCount, Maker make);

    const std::string& name() const { return name_; }
    // Makes the samples first if they are not made yet.
    const std::vector<int16_t>& samples() const;
    bool made() const;
    float length() const;  // seconds, without making anything

private:
    std::string name_;
    size_t count_;
    mutable Maker make_;
    mutable std::once_flag once_;
    mutable std::vector<int16_t> samples_;
    mutable std::atomic<bool> made_{false};
};

}  // namespace engine
