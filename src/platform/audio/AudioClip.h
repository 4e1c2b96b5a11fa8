#pragma once
// A named piece of sound held in memory: 16-bit signed PCM, mono, 44100 samples per second.
// Clips are made once (the game synthesises its own) and never change afterwards, so sources and
// tables share them through std::shared_ptr<const AudioClip>.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip final {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 1;

    AudioClip(std::string name, std::vector<int16_t> samples);

    static std::shared_ptr<const AudioClip> Make(std::string name, std::vector<int16_t> samples);

    const std::string& name() const { return name_; }
    const std::vector<int16_t>& samples() const { return samples_; }
    float length() const;  // seconds

private:
    std::string name_;
    std::vector<int16_t> samples_;
};

}  // namespace engine
