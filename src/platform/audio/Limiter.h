#pragma once
// Limiter: keeps the final mix under a ceiling, so sounds that peak together never clip. It raises the
// mix by `makeup` (the sources are mixed with headroom, see MixerAudioDevice) and, where that would pass
// the ceiling, turns the gain down smoothly just before the peak: the output runs `lookahead` frames
// behind the input, the gain is the lowest any frame in that window needs, averaged over the window, and
// it comes back up with the release time. Frames that never near the ceiling pass unchanged, only late.
//
//   Limiter limiter(Limiter::Settings{}, 44100, 2);
//   limiter.Process(samples, frames);   // interleaved signed 16-bit, in place
//
// Runs on the audio thread; one instance per stream, nothing shared.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace engine {

class Limiter final {
public:
    struct Settings {
        float ceiling = 0.891f;  // -1 dBFS
        float makeup = 1.0f;     // gain before limiting
        float lookaheadSeconds = 0.0015f;
        float releaseSeconds = 0.08f;  // time to win back about two thirds of a gain reduction
    };

    Limiter(const Settings& settings, int sampleRate, int channels);

    void Process(int16_t* samples, int frames);

    int lookaheadFrames() const { return lookahead_; }
    int channels() const { return channels_; }
    // Frames that left with less than full gain, since the start.
    long framesLimited() const { return limited_; }

private:
    float Push(float need);  // the gain for the frame leaving now, given what the entering one needs

    Settings settings_;
    int channels_;
    int lookahead_;
    float release_;             // per-frame share of the way back to full gain
    std::vector<float> delay_;  // `lookahead_` frames of made-up input, a ring
    size_t delayAt_ = 0;
    std::deque<std::pair<long, float>> window_;  // increasing needs of the frames in the window
    std::vector<float> recent_;                  // the window's gains, a ring, for their running mean
    size_t recentAt_ = 0;
    double recentSum_ = 0;
    float held_ = 1;  // the window's gain after release
    long frame_ = 0;
    long limited_ = 0;
};

}  // namespace engine
