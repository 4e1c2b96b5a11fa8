#include "CommandLine.h"

#include <cctype>
#include <charconv>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace {

// An integer in [low, high], written in decimal with nothing around it.
template <class T>
std::optional<T> Number(std::string_view text, T low, T high) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < low || value > high) return std::nullopt;
    return value;
}

bool EndsWithPng(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".png" && !path.stem().empty();
}

// How each option that takes a value stores it; the string is the error for a bad value.
using Setter = std::function<std::string(CommandLine&, std::string_view)>;

template <class T>
Setter NumberInto(std::optional<T> CommandLine::*field, T low, T high, std::string what) {
    return [=](CommandLine& o, std::string_view v) -> std::string {
        auto n = Number<T>(v, low, high);
        if (!n) return what + ", not '" + std::string(v) + "'";
        o.*field = *n;
        return "";
    };
}

template <class T>
Setter TextInto(std::optional<T> CommandLine::*field) {
    return [=](CommandLine& o, std::string_view v) -> std::string {
        o.*field = T(std::string(v));
        return "";
    };
}

const std::map<std::string_view, Setter>& ValueOptions() {
    static const std::map<std::string_view, Setter> options{
        {"--data-dir", TextInto(&CommandLine::dataDir)},
        {"--seed",
         NumberInto<uint64_t>(&CommandLine::seed, 0, UINT64_MAX, "--seed needs a whole number from 0")},
        {"--hour", NumberInto<int>(&CommandLine::hour, 0, 23, "--hour needs an hour from 0 to 23")},
        {"--scene", TextInto(&CommandLine::scene)},
        {"--frames", NumberInto<long>(&CommandLine::frames, 1, CommandLine::MaxFrames,
                                      "--frames needs a whole number from 1 to 100000000")},
        {"--screenshot",
         [](CommandLine& o, std::string_view v) -> std::string {
             if (!EndsWithPng(v))
                 return "--screenshot needs a file name ending in .png, not '" + std::string(v) + "'";
             o.screenshot = std::filesystem::path(std::string(v));
             return "";
         }},
        {"--rounds", NumberInto<int>(&CommandLine::rounds, 1, CommandLine::MaxRounds,
                                     "--rounds needs a whole number from 1 to 10000")},
        {"--log", TextInto(&CommandLine::logFile)},
    };
    return options;
}

const std::map<std::string_view, bool CommandLine::*>& Flags() {
    static const std::map<std::string_view, bool CommandLine::*> flags{
        {"--headless", &CommandLine::headless},
        {"--autoplay", &CommandLine::autoplay},
        {"--json", &CommandLine::json},
        {"--verbose", &CommandLine::verbose},
    };
    return flags;
}

// Rules between options, checked once all are read.
std::string CheckCombination(const CommandLine& o) {
    if (o.rounds && !o.autoplay) return "--rounds only goes with --autoplay";
    if (o.logFile && o.verbose) return "--log FILE and --verbose both choose where the log goes; give one";
    return "";
}

}  // namespace

CommandLine::Parsed CommandLine::Parse(int argc, const char* const* argv) {
    Parsed parsed;
    CommandLine& o = parsed.options;
    if (argc >= 2 && std::string_view(argv[1]) == "save") {
        o.action = Action::Save;
        return parsed;
    }
    std::vector<std::string_view> seen;
    auto fail = [&parsed](std::string message) {
        parsed.error = std::move(message);
        return parsed;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            o.action = Action::Help;
            return parsed;
        }
        if (arg == "--version") {
            o.action = Action::Version;
            return parsed;
        }
        std::optional<std::string_view> inlineValue;
        if (const size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        for (std::string_view earlier : seen)
            if (earlier == arg) return fail(std::string(arg) + " is given twice");
        if (auto flag = Flags().find(arg); flag != Flags().end()) {
            if (inlineValue) return fail(std::string(arg) + " takes no value");
            o.*(flag->second) = true;
        } else if (auto option = ValueOptions().find(arg); option != ValueOptions().end()) {
            std::string_view value;
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < argc) {
                value = argv[++i];
            } else {
                return fail(std::string(arg) + " needs a value");
            }
            if (value.empty()) return fail(std::string(arg) + " needs a value");
            if (std::string error = option->second(o, value); !error.empty()) return fail(error);
        } else if (arg.starts_with("-")) {
            return fail("unknown option '" + std::string(arg) + "'");
        } else {
            return fail("unexpected argument '" + std::string(arg) + "'");
        }
        seen.push_back(arg);
    }
    if (std::string error = CheckCombination(o); !error.empty()) return fail(error);
    return parsed;
}

std::string CommandLine::Usage() {
    return R"(Usage: tumbleton [options]
       tumbleton save show|encrypt|decrypt [...]   (see tumbleton save --help)

Opens the game window and starts at the "Story" scene.

Options:
  --data-dir DIR         where saves and settings live (default: the per-user data folder)
  --seed N               seed the shared random generator (default: a fresh seed, shown by --json)
  --hour H               pretend the local hour is H, 0 to 23 (day or night art and music)
  --headless             no window and no sound device; runs as fast as it can (1 frame unless
                         --frames or --autoplay)
  --scene NAME           start in that scene instead of "Story"
  --frames N             stop after N frame ticks
  --screenshot FILE.png  after the run, write the last frame as a PNG (works headless)
  --autoplay [--rounds K]
                         the bot plays K rounds (default 1) through the real input path, starting
                         in "GamePlay" unless --scene, and ends the run after the last result;
                         --json adds its rounds, paths, taps and scores
  --json                 print a one-object summary on standard output at the end; in a window
                         it adds the frame timing (frames presented, median, 99th percentile and
                         longest interval between frames, frames over 25 ms, catch-up ticks)
  --log FILE             write the debug log to FILE
  --verbose              write the debug log to standard error
  --help                 show this text
  --version              show the version

Exit codes: 0 done, 1 the game could not run (no display, a file could not be written, the bot
did not finish its rounds within ten minutes of game time each), 2 bad usage.
Without a display, run headless: tumbleton --headless --frames 600 --screenshot shot.png
)";
}
