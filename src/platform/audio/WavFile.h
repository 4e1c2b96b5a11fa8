#pragma once
// A clip as the bytes of a RIFF/WAVE file (PCM, 16-bit, the clip's rate and channels). The sound tool
// writes these to disk; the mixer device hands them to SDL_mixer, which converts them to the device's
// own format.

#include <cstdint>
#include <vector>

namespace engine {

class AudioClip;

class WavFile final {
public:
    static std::vector<uint8_t> Encode(const AudioClip& clip);
};

}  // namespace engine
