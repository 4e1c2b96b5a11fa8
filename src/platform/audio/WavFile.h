#pragma once
// A clip as the bytes of a RIFF/WAVE file (PCM, 16-bit, the clip's rate and channels), a streamed clip
// made whole for it. The sound tool writes these to disk, to be listened to and measured.

#include <cstdint>
#include <vector>

namespace engine {

class AudioClip;

class WavFile final {
public:
    static std::vector<uint8_t> Encode(const AudioClip& clip);
};

}  // namespace engine
