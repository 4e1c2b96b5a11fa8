// tumbleton-sounds DIR: renders every cue of the sound bank to DIR/<TABLE>_<CUE>.wav, so the synthesised
// sounds can be listened to and measured (sox --i FILE; sox FILE -n stat).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/audio/WavFile.h"
#include "platform/core/Log.h"
#include "sound/SoundBank.h"

using namespace tumbleton;

namespace {

template <typename Cue>
bool WriteAll(const std::filesystem::path& dir) {
    for (Cue cue : CueInfo<Cue>::all) {
        const auto clip = SoundBank::Get().Clip(cue);
        const auto bytes = engine::WavFile::Encode(*clip);
        const std::filesystem::path path = dir / (clip->name() + ".wav");
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "tumbleton-sounds: cannot write %s\n", path.c_str());
            return false;
        }
        std::printf("%-32s %6.3f s\n", path.filename().c_str(), clip->length());
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]) == "--help") {
        std::fprintf(
            stderr, "usage: tumbleton-sounds DIR\n  writes every synthesised cue as DIR/<TABLE>_<CUE>.wav\n");
        return argc == 2 ? 0 : 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "tumbleton-sounds: cannot create %s: %s\n", dir.c_str(),
                     error.message().c_str());
        return 1;
    }
    engine::Log::SetSink(stderr);  // shows the bank's own line with its generation time
    const bool ok =
        WriteAll<BGM>(dir) && WriteAll<SFX>(dir) && WriteAll<STARTOVER>(dir) && WriteAll<BLOCKSOUND>(dir);
    return ok ? 0 : 1;
}
