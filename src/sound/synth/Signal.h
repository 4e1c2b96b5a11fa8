#pragma once
// A mono sound being composed, in floating point at the clip rate. Notes and noises are added into it,
// then it is brought to its target peak and turned into 16-bit PCM once.
//
// A signal may also be made as a window onto a longer sound: it is as long as the whole sound, but holds
// (and is added to) only the samples of the window, and the notes that cannot reach the window are not
// synthesised at all. The window's samples come out exactly as the same samples of the whole render, so
// a long clip can be made piece by piece as it plays:
//
//   {
//       Signal::Window piece(from, 8192);   // the first signal made on this thread is the window
//       Signal s = cues::Render(cue);       // s.size() is the whole cue's; 8192 samples are held
//   }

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
    // Exactly `samples` long (at least one).
    static Signal OfSamples(int samples, bool loops);

    // While a Measuring guard lives on a thread, the signals made on that thread are dry: they hold no
    // samples and nothing is added to them, so a recipe run under it only tells how long its sound is,
    // at a tiny part of the cost of making it. A dry signal still knows how far the sound added to it
    // would have reached (`written()`).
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

    // While a Window guard lives on a thread, the first signal made on that thread (a recipe's own
    // signal is the first it makes) holds only the samples [from, from + count) of its length (fewer
    // where its end comes sooner). Signals made after it are whole, as usual.
    class Window final {
    public:
        Window(int from, int count);
        ~Window();
        Window(const Window&) = delete;
        Window& operator=(const Window&) = delete;
    };
    int windowSize() const { return static_cast<int>(samples_.size()); }

    int size() const { return length_; }
    bool loops() const { return loops_; }
    static int ToSamples(float seconds) { return static_cast<int>(seconds * Rate + 0.5f); }

    // Adds `part` scaled by `gain`, starting at sample `at`. In a loop, what runs past the end lands on the
    // start; in a one-shot it is dropped.
    void Mix(const Signal& part, int at, float gain);
    void Mix(const float* part, int count, int at, float gain);
    // Of `count` samples added at `at`, how many from the first are needed: one past the last that lands
    // on a held sample (0: none). A synthesiser asks before it makes a note and makes only that many (0 for a
    // dry signal, which then only notes how far the sound reaches): every sample a note makes depends only on
    // those before it, so a window, or the end of a one-shot, costs only what it holds.
    int Needed(int at, int count);
    int Reach(int at, int count) const;  // the same, for any signal, without noting anything

    // A per-thread working buffer of `samples` zeros, where one note is rendered before it is mixed in.
    // Valid until the next call on the same thread.
    static float* Scratch(int samples);
    // Lets go of this thread's working buffer (as long as the longest note made on it), so that a thread
    // that makes sound now and then does not keep it.
    static void ReleaseScratch();
    int written() const { return written_; }  // one past the last sample anything was added to

    float Peak() const;  // largest magnitude of the held samples, 1.0 = full scale
    // The gain that brings a sound whose peak is `peak` to `peakDbfs` (e.g. -1); 1 for a silent sound.
    static float GainFor(float peak, float peakDbfs);
    void Scale(float gain);
    // Scales the whole signal so that its peak sits at `peakDbfs`. A silent signal stays silent.
    void NormaliseTo(float peakDbfs);
    std::vector<int16_t> ToPcm() const;
    void ToPcm(int16_t* out) const;  // windowSize() samples

private:
    Signal(int samples, bool loops);

    std::vector<float> samples_;
    int length_ = 1;
    int from_ = 0;  // the first held sample
    bool loops_;
    bool dry_ = false;
    bool windowed_ = false;
    int written_ = 0;
};

}  // namespace synth

}  // namespace tumbleton
