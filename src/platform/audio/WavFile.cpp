/*
 * Builds the whole file in memory from front to back: a 44-byte header, then the samples. Nothing
 * is patched afterwards, so the samples are fetched first and the lengths that depend on them are
 * known before any byte is written.
 */
#include "platform/audio/WavFile.h"

#include "platform/audio/AudioClip.h"

namespace engine {
namespace {

// RIFF is little-endian whatever the host is, so every field is written byte by byte.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Four characters and the terminating zero make the 5; the zero is not written.
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> WavFile::Encode(const AudioClip& clip) {
    constexpr uint16_t bitsPerSample = 16;
    constexpr uint16_t blockAlign = AudioClip::Channels * bitsPerSample / 8;
    const std::vector<int16_t> samples = clip.Whole();
    const auto dataBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));

    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts only what follows this field, so 8 of the 44 header bytes are left out: 100 samples
    // give 36 + 200 = 236.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, AudioClip::Channels);
    Put32(out, AudioClip::SampleRate);
    Put32(out, AudioClip::SampleRate * blockAlign);
    Put16(out, blockAlign);
    Put16(out, bitsPerSample);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
    return out;
}

}  // namespace engine
