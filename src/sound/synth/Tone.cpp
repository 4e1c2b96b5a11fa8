#include "sound/synth/Tone.h"

#include <algorithm>
#include <cmath>

#include "sound/synth/Signal.h"

namespace tumbleton {

namespace synth {
namespace {

// Back into [0, 1). A truncating cast is much cheaper than floor() in the per-sample loop.
float Wrap(float phase) {
    // The cast truncates towards zero: 2.25 becomes 0.25, while -0.25 is left as it is and needs
    // the extra 1 to reach 0.75.
    phase -= static_cast<float>(static_cast<int>(phase));
    return phase < 0.0f ? phase + 1.0f : phase;
}

// A slow oscillator (vibrato, tremolo) stepped once per sample; one that is not used costs nothing.
class Lfo final {
public:
    Lfo(float hz, float depth)
        : sine_(Wavetable::For(Wave::Sine, 1.0f)), step_(hz / Signal::Rate), depth_(depth) {}
    float Next() {  // -depth..depth
        if (depth_ == 0.0f) return 0.0f;
        const float v = sine_.At(phase_);
        phase_ += step_;
        if (phase_ >= 1.0f) phase_ -= 1.0f;
        return depth_ * v;
    }

private:
    const Wavetable& sine_;
    float step_;
    float depth_;
    float phase_ = 0.0f;
};

}  // namespace

float Midi(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

namespace {

// The oscillator alone, into `out`. The common case (no vibrato, no FM) gets its own tight loop.
void Oscillate(const Tone& tone, float* out, int length) {
    // The highest pitch the note reaches, whichever way it glides, picks the one table used
    // throughout.
    const float topHz = std::max(tone.freq, tone.freqEnd) * (1.0f + tone.vibratoDepth);
    const Wavetable& table = Wavetable::For(tone.wave, topHz);
    constexpr float perSample = 1.0f / Signal::Rate;
    const bool glides = tone.freqEnd > 0.0f;
    const int glideSamples = std::max(1, Signal::ToSamples(tone.glide > 0.0f ? tone.glide : tone.env.hold));
    // A constant ratio per sample makes the glide even in musical pitch: from 400 to 100 Hz it
    // passes 200 Hz halfway. If the glide is longer than the note, the ratio still follows the
    // full glide, so the note ends before reaching freqEnd.
    const float glideFactor = glides ? std::pow(tone.freqEnd / tone.freq, 1.0f / glideSamples) : 1.0f;
    const int glideEnd = glides ? std::min(glideSamples, length) : 0;
    float freq = tone.freq;
    float phase = 0.0f;

    if (tone.vibratoDepth == 0.0f && tone.fmRatio <= 0.0f) {
        for (int i = 0; i < glideEnd; ++i) {
            out[i] = table.At(phase);
            phase += freq * perSample;
            if (phase >= 1.0f) phase -= 1.0f;
            freq *= glideFactor;
        }
        const float step = freq * perSample;
        for (int i = glideEnd; i < length; ++i) {
            out[i] = table.At(phase);
            phase += step;
            if (phase >= 1.0f) phase -= 1.0f;
        }
        return;
    }

    const Wavetable& sine = Wavetable::For(Wave::Sine, 1.0f);
    const float fmFactor = std::exp(-tone.fmDecay / Signal::Rate);
    Lfo vibrato(tone.vibratoHz, tone.vibratoDepth);
    float modPhase = 0.0f;
    float fmIndex = tone.fmIndex;
    for (int i = 0; i < length; ++i) {
        const float hz = freq * (1.0f + vibrato.Next());
        float readAt = phase;
        if (tone.fmRatio > 0.0f) {
            // The modulator shifts only the read position, never the carrier's own phase, so the
            // pitch does not drift. Its rate follows hz, keeping fmRatio constant through glide
            // and vibrato.
            readAt = Wrap(phase + fmIndex * sine.At(modPhase));
            modPhase += hz * tone.fmRatio * perSample;
            if (modPhase >= 1.0f) modPhase -= 1.0f;
            fmIndex *= fmFactor;
        }
        out[i] = table.At(readAt);
        phase += hz * perSample;
        if (phase >= 1.0f) phase -= 1.0f;
        if (i < glideEnd) freq *= glideFactor;
    }
}

}  // namespace

void AddTone(Signal& signal, const Tone& tone) {
    const Envelope env(tone.env);
    const int length = env.length();
    const int start = Signal::ToSamples(tone.start);
    // Measuring the length only, outside the window, or only the start of the note is held.
    const int needed = signal.Needed(start, length);
    if (needed == 0) return;
    float* out = Signal::Scratch(needed);
    Oscillate(tone, out, needed);
    Filter(tone.filter, length).Apply(out, needed);  // swept over the whole note, made as far as needed
    if (tone.tremoloDepth > 0.0f) {
        Lfo tremolo(tone.tremoloHz, tone.tremoloDepth * 0.5f);
        const float middle = 1.0f - tone.tremoloDepth * 0.5f;
        for (int i = 0; i < needed; ++i) out[i] *= middle - tremolo.Next();
    }
    env.Apply(out, needed);
    signal.Mix(out, needed, start, tone.gain);
}

}  // namespace synth

}  // namespace tumbleton
