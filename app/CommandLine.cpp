/*
 * Turns the program's arguments into typed, range-checked options or into a single error message.
 * Parse looks for the save command first, then builds a table of callbacks over its own result and
 * runs the words through it, so accepted values land straight in that result. A value callback
 * answers with an empty string to accept and with a message to refuse. Rules between options wait
 * until the table is through and apply only while the action is still Play. After an error the
 * options are back at their defaults, so the error has to be looked at first.
 */
#include "CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>
#include <vector>

#include "daily/DailyDate.h"
#include "platform/core/OptionTable.h"
#include "scenes/bot/BotShop.h"

namespace tumbleton {

namespace {

// An integer in [low, high], written in decimal with nothing around it.
template <class T>
std::optional<T> Number(std::string_view text, T low, T high) {
    // from_chars skips no leading blanks and takes no plus sign, and for an unsigned T no minus
    // sign either: " 7" and "+7" fail, and so does "-1" as a seed.
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character that doesn't belong: for "12x" it reports
    // success with end at the x, and only the comparison with the end of the text turns it down. A
    // number too big for T comes back in ec, which is how a seed above UINT64_MAX is refused,
    // since the range check below can't see it.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // Both ends are included: for an hour, 0 and 23 pass and 24 fails, though 24 fits an int
    // perfectly well.
    if (value < low || value > high) return std::nullopt;
    return value;
}

// Looks at the name alone, in any letter case, and opens no file. "shot.PNG" passes and
// "shot.png.txt" does not; a bare ".png" is refused too, because std::filesystem takes a leading
// dot as part of the stem and sees no extension there.
bool EndsWithPng(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    // The inner cast is needed because tolower is undefined for negative values, which a plain
    // char can hold for bytes outside ASCII.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".png" && !path.stem().empty();
}

// Makes the callback of a numeric option. It keeps a reference to the field but copies of the
// bounds and the message, so it may outlive this call but not the CommandLine that owns the field.
// The calls in Table name T outright: a literal 0 or 1 is an int, and deduction would clash with a
// uint64_t or long field.
template <class T>
engine::OptionTable::Taker NumberInto(std::optional<T>& field, T low, T high, std::string what) {
    // An init capture isn't needed for field: capturing the reference parameter by reference binds
    // to the option itself, not to the parameter, which is gone once this function returns.
    return [&field, low, high, what](std::string_view v) -> std::string {
        auto n = Number<T>(v, low, high);
        // Returns before the assignment, so a refused value leaves the field as it was. With 24
        // for the hour the message reads "--hour needs an hour from 0 to 23, not '24'".
        if (!n) return what + ", not '" + std::string(v) + "'";
        field = *n;
        return "";
    };
}

// For values that are taken as they come, into a string or a path field. Whether the folder, file
// or scene exists isn't asked here, and the callback accepts an empty text as well.
template <class T>
engine::OptionTable::Taker TextInto(std::optional<T>& field) {
    return [&field](std::string_view v) -> std::string {
        // The text is copied into a string of its own, so the option doesn't depend on the
        // argument's storage.
        field = T(std::string(v));
        return "";
    };
}

// The callbacks write into o directly, so o must stay alive and in place for as long as the table
// is used. Parse meets this by using the table within a single expression.
engine::OptionTable Table(CommandLine& o) {
    engine::OptionTable table;
    // An option that changes the action also switches off the checks between options in Parse.
    // Further down, the limits for frames and rounds come from constants while their messages
    // spell the numbers out, so a changed limit needs its message changed too.
    table.Stop("--help", [&o] { o.action = CommandLine::Action::Help; })
        .Stop("-h", [&o] { o.action = CommandLine::Action::Help; })
        .Stop("--version", [&o] { o.action = CommandLine::Action::Version; })
        .Value("--data-dir", TextInto(o.dataDir))
        .Value("--seed", NumberInto<uint64_t>(o.seed, 0, UINT64_MAX, "--seed needs a whole number from 0"))
        .Value("--hour", NumberInto<int>(o.hour, 0, 23, "--hour needs an hour from 0 to 23"))
        .Value("--scene", TextInto(o.scene))
        .Value("--frames", NumberInto<long>(o.frames, 1, CommandLine::MaxFrames,
                                            "--frames needs a whole number from 1 to 100000000"))
        .Value("--screenshot",
               [&o](std::string_view v) -> std::string {
                   // The string_view becomes a path on the way into the check. A wrong ending is
                   // thus reported before the run, not after it when the picture is due.
                   if (!EndsWithPng(v))
                       return "--screenshot needs a file name ending in .png, not '" + std::string(v) + "'";
                   o.screenshot = std::filesystem::path(std::string(v));
                   return "";
               })
        .Value("--rounds", NumberInto<int>(o.rounds, 1, CommandLine::MaxRounds,
                                           "--rounds needs a whole number from 1 to 10000"))
        .Value("--log", TextInto(o.logFile))
        .Value("--bot-pace",
               [&o](std::string_view v) -> std::string {
                   // The match is exact, so "Fast" is refused. The accepted name is stored as
                   // text; a new pace has to be added to this condition, to the message and to
                   // Usage.
                   if (v != "person" && v != "slow" && v != "fast")
                       return "--bot-pace needs person, slow or fast, not '" + std::string(v) + "'";
                   o.botPace = std::string(v);
                   return "";
               })
        .Value("--bot-input",
               [&o](std::string_view v) -> std::string {
                   if (v != "pointer" && v != "keys")
                       return "--bot-input needs pointer or keys, not '" + std::string(v) + "'";
                   o.botInput = std::string(v);
                   return "";
               })
        .Value("--bot-shop",
               [&o](std::string_view v) -> std::string {
                   // The accepted names are decided by BotShopNamed, unlike those of the pace and
                   // the input, which are listed here. The message and Usage still spell them out
                   // and have to follow any change there.
                   if (!BotShopNamed(v))
                       return "--bot-shop needs cheapest, collector or saver, not '" + std::string(v) + "'";
                   o.botShop = std::string(v);
                   return "";
               })
        .Value("--date",
               [&o](std::string_view v) -> std::string {
                   // Parse serves only as a check here: its result is dropped and the date is kept
                   // as the text that was given.
                   if (!tumbleton::DailyDate::Parse(v))
                       return "--date needs a date as YYYY-MM-DD (from 1970), not '" + std::string(v) + "'";
                   o.date = std::string(v);
                   return "";
               })
        .Flag("--bot-daily", [&o] { o.botDaily = true; })
        .Flag("--bot-last-trip", [&o] { o.botLastTrip = true; })
        .Value("--record", TextInto(o.record))
        .Value("--replay", TextInto(o.replay))
        .Flag("--headless", [&o] { o.headless = true; })
        .Flag("--autoplay", [&o] { o.autoplay = true; })
        .Flag("--random-pauses", [&o] { o.randomPauses = true; })
        .Flag("--json", [&o] { o.json = true; })
        .Flag("--verbose", [&o] { o.verbose = true; })
        .Flag("--reduced-motion", [&o] { o.reducedMotion = true; })
        .Flag("--high-contrast", [&o] { o.highContrast = true; })
        .Flag("--no-ads", [&o] { o.noAds = true; })
        .Flag("--offline", [&o] { o.offline = true; });
    // The callbacks refer to o and not to this local table, so they stay valid when it is
    // returned.
    return table;
}

// Rules between options, checked once all are read.
std::string CheckCombination(const CommandLine& o) {
    // These tests ask whether an option was given, not what it holds. The first broken rule is the
    // one reported, so the order of the lines decides which message appears when several are
    // broken.
    if (o.rounds && !o.autoplay) return "--rounds only goes with --autoplay";
    if (o.randomPauses && !o.autoplay) return "--random-pauses only goes with --autoplay";
    if (o.botPace && !o.autoplay) return "--bot-pace only goes with --autoplay";
    if (o.botInput && !o.autoplay) return "--bot-input only goes with --autoplay";
    if (o.botShop && !o.autoplay) return "--bot-shop only goes with --autoplay";
    if (o.botDaily && !o.autoplay) return "--bot-daily only goes with --autoplay";
    if (o.botLastTrip && !o.autoplay) return "--bot-last-trip only goes with --autoplay";
    // An option given with a zero still counts as given: "--hour 0" clashes with a replay just as
    // "--hour 5" does. The bot's other options needn't be listed, because without --autoplay the
    // rules above have already refused them, and with it this rule does.
    if (o.replay && (o.autoplay || o.record || o.seed || o.scene || o.hour || o.frames || o.noAds || o.date))
        return "--replay plays a recording as it was: it takes no --autoplay, --record, --seed, --scene, "
               "--hour, --date, --frames or --no-ads";
    if (o.logFile && o.verbose) return "--log FILE and --verbose both choose where the log goes; give one";
    return "";
}

}  // namespace

CommandLine::Parsed CommandLine::Parse(int argc, const char* const* argv) {
    Parsed parsed;
    CommandLine& o = parsed.options;
    // Only the first argument is compared, so "save" in a later place goes through the table like
    // any other word. The words after it are not examined here; the result carries the Save
    // action, default options and no error.
    if (argc >= 2 && std::string_view(argv[1]) == "save") {
        o.action = Action::Save;
        return parsed;
    }
    // The min keeps the start of the range from passing its end when argc is 0: both are then
    // argv, and the list is empty. With argc 3 the list holds argv[1] and argv[2]. The views point
    // into argv, without copying.
    const std::vector<std::string_view> words(argv + std::min(argc, 1), argv + argc);
    // The options are filled in while the words are being read, so an error halfway leaves the
    // earlier ones already set.
    parsed.error = Table(o).Parse(words);
    // Skipped after an error, so that the first message is not overwritten, and skipped for Help
    // and Version, so that asking for help beside a lone --rounds still shows the help.
    if (parsed.error.empty() && o.action == Action::Play) parsed.error = CheckCombination(o);
    // Drops whatever was set before the error. The message survives because it lies beside the
    // options in Parsed, not inside them. The action is Play again as well, so a caller that
    // overlooked the error would start a game with default settings.
    if (!parsed.error.empty()) o = CommandLine{};
    return parsed;
}

std::string CommandLine::Usage() {
    // The macros between the pieces must expand to string literals, since the compiler joins them
    // with the raw text around them. Inside a raw piece, a closing parenthesis directly followed
    // by a double quote ends the literal, so the help text must not contain that pair. The text is
    // written by hand, apart from the table: an option added or changed there has to be carried
    // over here.
    return R"(Usage: tumbleton [options]
  or:  tumbleton save show|encrypt|decrypt [...]   (see tumbleton save --help)

Opens the game window and starts at the "Story" scene. Without a display, run headless:
tumbleton --headless --frames 600 --screenshot shot.png. "--" ends the options.

Options:
  --data-dir DIR         where saves and settings live (default: the per-user data folder)
  --seed N               seed the shared random generator (default: a fresh seed, shown by --json)
  --hour H               pretend the local hour is H, 0 to 23 (day or night art and music)
  --date YYYY-MM-DD      pretend today is that date: the daily farm's board, best and streak follow it
  --headless             no window and no sound device; runs as fast as it can (1 frame unless
                         --frames or --autoplay)
  --scene NAME           start in that scene instead of "Story"
  --frames N             stop after N frame ticks
  --screenshot FILE.png  after the run, write the last frame as a PNG (works headless)
  --autoplay [--rounds K] [--random-pauses] [--bot-pace person|slow|fast] [--bot-input pointer|keys]
             [--bot-shop cheapest|collector|saver] [--bot-daily] [--bot-last-trip]
                         the bot plays K rounds (default 1) through the real input path as a
                         person would: it starts each round with the main menu's Play (it starts
                         in "MainMenu" unless --scene), taps its way through the result back to the
                         menu, and between rounds shops as --bot-shop says and equips what it
                         bought; the run ends in the menu after the last round. In a
                         window it can be watched. A round that stops moving (no change of state
                         and no tick of the clock for a minute of game time, or no result after an
                         hour) ends the run with an error naming the round, its state and its
                         clock; --json adds its rounds, paths, taps and scores, and "perRound":
                         one object per round (score, clears with each clear's tiles, kinds,
                         multiplier and points, paths, taps, longest path, specials made, animals
                         and items fired, rebuilds, seconds without a move, best multiplier,
                         seconds added, gold, experience, levels gained, balances after shopping,
                         frames, adverts shown), "advertsShown": the adverts shown for each
                         round in order (its Play, pause and game over), and "purchases": what
                         the bot bought, after which round, for how much gold and how many gems
  --bot-pace PACE        person (the default): a think of half a second to a second and a half
                         before each move, a finger's drag, paths of up to 7 tiles and now and then
                         a shorter one; slow: looks of 0.75 to 1.75 s and one move in twenty a look of
                         3.5 s, a slower finger; fast: a fifth of a second, a tile a frame, paths up
                         to 12
  --bot-input INPUT      pointer (the default): the bot plays with a finger; keys: it plays the
                         same paths through the keyboard's board cursor (arrows and Q, E, Z, C to
                         move it, Space to start a path or tap an animal, Space again to let go)
                         and presses Enter on the pause panel and the result's popups
  --bot-shop STRATEGY    cheapest (the default): the cheapest avatar and item it can afford;
                         collector: what it has never played, in price order, saving for the next,
                         then the farm's decorations; saver: the priciest it has never played, then
                         the priciest decoration
  --bot-daily            the bot's rounds are the menu's Daily farm instead of Play
  --bot-last-trip        the bot also shops after its last round, before the run ends, as a player
                         does before closing the game (so a run that goes on from another's
                         profile misses no trip)
  --random-pauses        with --autoplay: the bot also presses the back key, taps Continue on the
                         pause panel and loses the window's focus for a moment at random moments
                         drawn from the seed, in every phase of the round; --json adds
                         "pausesByPhase", the pauses begun in each phase by name (countdown,
                         play, clear, chain, item, timeOverChain, endAnimation)
  --record FILE          keep the run's seed, hour, start scene, profile, adverts (on or off) and
                         every input event by tick in FILE, to be played again with --replay (with
                         the bot or a player)
  --replay FILE          play a recording again: the same ticks with the same input from the same
                         seed, so the rounds end at the same scores and the profile the same; in a
                         fresh folder of its own unless --data-dir, whose profile must be the one
                         the recording began with
  --json                 print a one-object summary on standard output at the end; in a window
                         it adds the frame timing (frames presented, median, 99th percentile and
                         longest interval between frames, frames over 25 ms, catch-up ticks)
  --no-ads               show no adverts: the game asks for them as always, none is shown (also
                         "enabled": false under "ads" in social.json)
  --offline              play as if the device had no network (the leaderboard is made up on the
                         device either way; "network" in social.json can fix it too)
  --log FILE             write the debug log to FILE
  --verbose              write the debug log to standard error
  --reduced-motion       no decorative motion this run (breathing, dancing and popping tiles, the
                         finger trail, puffs); the settings have the same switch, kept for later runs
  --high-contrast        a thick dark outline round selected and hinted tiles this run (also a
                         switch in the settings)
  --help                 show this text
  --version              show the version

Keys (a gamepad: the d-pad or left stick are the arrows, A is Space, B is Escape, Start pauses, the
shoulder buttons are Shift+Tab and Tab):
  Arrows, WASD           in a round: move the board cursor a cell (two at once: diagonally); in the
                         menus: move the focus ring to the nearest control that way
  Q, E, Z, C             in a round: move the board cursor diagonally (up-left, up-right, down-left,
                         down-right)
  Space, Enter           in a round: start a path at the cursor, or tap the animal under it; again:
                         let go of the path (moving the cursor meanwhile draws it, as a finger does);
                         with the focus ring shown: press the control in it; otherwise press the
                         default button of the dialog on top (Continue, OK, Quit)
  Tab, Shift+Tab         move the focus ring to the next or previous control of the screen on top
                         (an open popup keeps it until it closes)
  Escape                 close the popup or dialog on top (on the pause panel: go on playing);
                         with none open, the back key: pause the round once, or ask to leave the
                         game; on the result screen it does nothing (Enter presses OK)
  M                      mute or unmute all sound for this run
  F11, Alt+Enter         fullscreen on or off
The round pauses by itself when the window loses the focus or is minimised; sound waits with it.

Environment:
  TUMBLETON_ASSETS       the folder that holds the game's data (avatars.json, ...); by default the
                         installed one, )" TUMBLETON_INSTALLED_ASSETS R"( from the program's folder
  SDL_VIDEODRIVER, SDL_AUDIODRIVER
                         SDL's choice of display and sound drivers, taken as given

Files:
  The data folder (default $XDG_DATA_HOME/Tessel/Tumbleton, or --data-dir) holds the save
  game_data.xml (with the statistics, the goals, the farm and the daily farm's best and streak), the
  settings store settings.txt (switches, balances, the window's size) and the recordings of the last
  30 daily farms, daily-YYYY-MM-DD-NNN.replay, each played again by --replay to the same score.

Exit status:
  0                      done
  1                      the game could not run (no display, a file could not be written, a round
                         of the bot's stopped moving)
  2                      bad usage

Report bugs to: )" TUMBLETON_BUG_URL R"(
Tumbleton home page: <)" TUMBLETON_HOMEPAGE R"(>
)";
}

}  // namespace tumbleton
