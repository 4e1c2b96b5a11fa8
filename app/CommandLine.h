#pragma once
// CommandLine: the options of the `tumbleton` executable, parsed and checked before anything starts.
// Bad input gives one clear message and changes nothing; RunApp turns it into exit code 2.
//
//   const CommandLine::Parsed parsed = CommandLine::Parse(argc, argv);
//   if (!parsed.error.empty()) { std::cerr << "tumbleton: " << parsed.error << '\n'; return 2; }

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tumbleton {

struct CommandLine {
    enum class Action { Play, Help, Version, Save };

    Action action = Action::Play;
    std::optional<std::filesystem::path> dataDir;
    std::optional<uint64_t> seed;
    std::optional<int> hour;  // 0..23
    bool headless = false;
    std::optional<std::string> scene;
    std::optional<long> frames;  // 1 and more
    std::optional<std::filesystem::path> screenshot;
    bool autoplay = false;
    std::optional<int> rounds;
    bool randomPauses = false;
    std::optional<std::string> botPace;   // "person" (the default), "slow" or "fast"
    std::optional<std::string> botInput;  // "pointer" (the default) or "keys"
    std::optional<std::string> botShop;   // "cheapest" (the default), "collector" or "saver"
    bool botDaily = false;
    bool botLastTrip = false;         // the bot shops after its last round too
    std::optional<std::string> date;  // YYYY-MM-DD, a real date
    std::optional<std::filesystem::path> record;
    std::optional<std::filesystem::path> replay;
    bool json = false;
    std::optional<std::filesystem::path> logFile;
    bool verbose = false;
    bool reducedMotion = false;  // for this run, whatever the settings say
    bool highContrast = false;
    bool noAds = false;
    bool offline = false;

    struct Parsed;
    // argv[0] is the program. Options take their value as the next argument or after '='
    // (--seed 7, --seed=7). "save" as the first argument hands the rest to the save command.
    static Parsed Parse(int argc, const char* const* argv);
    static std::string Usage();

    static constexpr long MaxFrames = 100'000'000;
    static constexpr int MaxRounds = 10'000;
};

struct CommandLine::Parsed {
    CommandLine options;
    std::string error;  // empty when the command line is good
};

}  // namespace tumbleton
