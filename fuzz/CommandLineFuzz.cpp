// The `tumbleton` command line on any words, one a line after the program's name. A line that parses
// must hold only values in the ranges the game runs with and no two options that contradict each other;
// one that does not must say why.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "CommandLine.h"
#include "FuzzSupport.h"

using namespace tumbleton;

namespace {

bool IsPngName(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return extension == ".png" && !file.stem().empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> words{"tumbleton"};
    for (;;) {
        const size_t end = input.find('\n');
        std::string word(input.substr(0, end));
        words.push_back(word.substr(0, word.find('\0')));  // a word of a command line ends at a NUL
        if (end == std::string_view::npos) break;
        input.remove_prefix(end + 1);
    }
    std::vector<const char*> argv;
    for (const auto& word : words) argv.push_back(word.c_str());
    argv.push_back(nullptr);

    const auto parsed = CommandLine::Parse(static_cast<int>(words.size()), argv.data());
    if (!parsed.error.empty()) return 0;
    const CommandLine& o = parsed.options;
    if (o.action != CommandLine::Action::Play) return 0;
    fuzz::Check(!o.hour || (*o.hour >= 0 && *o.hour <= 23), "an hour out of the day");
    fuzz::Check(!o.frames || (*o.frames >= 1 && *o.frames <= CommandLine::MaxFrames),
                "a frame count out of range");
    fuzz::Check(!o.rounds || (*o.rounds >= 1 && *o.rounds <= CommandLine::MaxRounds),
                "a round count out of range");
    fuzz::Check(!o.rounds || o.autoplay, "rounds without the bot");
    fuzz::Check(!(o.logFile && o.verbose), "two places for the log");
    fuzz::Check(!o.screenshot || IsPngName(*o.screenshot), "a screenshot that is no PNG file");
    fuzz::Check(!o.scene || !o.scene->empty(), "an empty scene name");
    fuzz::Check(!o.dataDir || !o.dataDir->empty(), "an empty data folder");
    return 0;
}
