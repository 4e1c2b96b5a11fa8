#pragma once
// A mono sound being composed, in floating point at the clip rate. Notes and noises are added into it,
// then it is brought to its target peak and turned into 16-bit PCM once.

#include <cstdint>
#include <vector>

namespace tumbleton {

namespace synth {

class Signal final {
public:
    static constexpr float Rate = 44100.0f;

    // `loops`: the signal is a music loop, so whatever rings past its end is folded back onto its start
    // and the seam is inaudible. A one-shot simply drops what falls past its end.
    Signal(float seconds, bool loops);

    // While a Measuring guard lives on a thread, the signals made on that thread are dry: they hold no
    // samples and nothing is added to them, so a recipe run under it only tells how long its sound is,
    // at a tiny part of the cost of making it.
    class Measuring final {
    public:
        Measuring();
        ~Measuring();
        Measuring(const Measuring&) = delete;
        Measuring& operator=(const Measuring&) = delete;

    private:
        bool outer_;
    };
    bool dry() const { return dry_; }

    int size() const { return dry_ ? dryLength_ : static_cast<int>(samples_.size()); }
    bool loops() const { return loops_; }
    static int ToSamples(float seconds) { return static_cast<int>(seconds * Rate + 0.5f); }

    // Adds `part` scaled by `gain`, starting at sample `at`. In a loop, what runs past the end lands on the
    // start; in a one-shot it is dropped.
    void Mix(const Signal& part, int at, float gain);
    void Mix(const float* part, int count, int at, float gain);

    // A per-thread working buffer of `samples` zeros, where one note is rendered before it is mixed in.
    // Valid until the next call on the same thread.
    static float* Scratch(int samples);
    // Scratch use: a note rendered at the start of a long scratch signal is copied out as long as it
    // actually sounds (`written()` samples), and the scratch is cleared for the next note.
    int written() const { return written_; }  // one past the last sample anything was added to
    Signal Head(int samples) const;
    void ClearHead(int samples);

    float Peak() const;  // largest magnitude, 1.0 = full scale
    // Scales the whole signal so that its peak sits at `peakDbfs` (e.g. -1). A silent signal stays silent.
    void NormaliseTo(float peakDbfs);
    std::vector<int16_t> ToPcm() const;

private:
    std::vector<float> samples_;
    bool loops_;
    bool dry_ = false;
    int dryLength_ = 0;
    int written_ = 0;
};

}  // namespace synth

}  // namespace tumbleton
