#pragma once
// A named piece of sound: 16-bit signed PCM, mono, 44100 samples per second. Clips are made once (the
// game synthesises its own) and never change afterwards, so sources and tables share them through
// std::shared_ptr<const AudioClip>.
//
// A held clip keeps its samples in memory. A deferred one knows its name and length at once but makes
// its samples only when they are first asked for (a silent device, which times a clip by its length,
// never asks): any thread may ask, the samples are made once and every other asker waits for them.
//
// A streamed clip never holds its samples: the sound card has them made a piece at a time as it plays
// (a long music loop costs one piece's buffer instead of its whole length). It may need a preparation
// first (the synthesiser works out the level of the whole sound), made once by whoever asks first.
//
//   auto clip = AudioClip::Deferred("SFX_EAT_1", 22050, [] { return Synthesise(); });
//   clip->length();    // 0.5 s, nothing made yet
//   clip->samples();   // made now
//   auto music = AudioClip::Streamed("BGM_GAME_DAY", 613565, prepare, piece);
//   music->Read(0, 4096, buffer);   // the first 4096 samples, made now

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
    // Writes the samples [from, from + count) to `out` (count is never past the clip's end). Called on any
    // thread, also on several at once, always after the preparation has finished.
    using PieceMaker = std::function<void(size_t from, size_t count, int16_t* out)>;
    using Preparer = std::function<void()>;

    AudioClip(std::string name, std::vector<int16_t> samples);
    // `make` must return exactly `sampleCount` samples.
    AudioClip(std::string name, size_t sampleCount, Maker make);
    AudioClip(std::string name, size_t sampleCount, Preparer prepare, PieceMaker piece);

    static std::shared_ptr<const AudioClip> Make(std::string name, std::vector<int16_t> samples);
    static std::shared_ptr<const AudioClip> Deferred(std::string name, size_t sampleCount, Maker make);
    static std::shared_ptr<const AudioClip> Streamed(std::string name, size_t sampleCount, Preparer prepare,
                                                     PieceMaker piece);

    const std::string& name() const { return name_; }
    bool streamed() const { return static_cast<bool>(piece_); }
    // What the clip needs before it can sound, made once: a held clip's samples, a streamed clip's
    // preparation. Any thread; a second asker waits for the first.
    void Prepare() const;
    // A held clip's samples, made first if they are not made yet. A streamed clip holds none: empty.
    const std::vector<int16_t>& samples() const;
    // The samples [from, from + count), cut short at the clip's end, into `out`; the number written. For
    // every kind of clip (a streamed one makes them now, after its preparation).
    size_t Read(size_t from, size_t count, int16_t* out) const;
    // Every sample, made afresh for a streamed clip (for tools and tests: a streamed clip is never held).
    std::vector<int16_t> Whole() const;
    bool made() const;  // prepared: the samples made, or a streamed clip's preparation done
    size_t sampleCount() const { return count_; }
    float length() const;  // seconds, without making anything

private:
    std::string name_;
    size_t count_;
    mutable Maker make_;
    mutable Preparer prepare_;
    PieceMaker piece_;
    mutable std::once_flag once_;
    mutable std::vector<int16_t> samples_;
    mutable std::atomic<bool> made_{false};
};

}  // namespace engine
