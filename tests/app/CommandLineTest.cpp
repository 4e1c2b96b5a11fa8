/*
 * Feeds word lists to CommandLine::Parse and checks both halves of what comes back: the error text
 * and the options. ParseWords turns a list of words into the argc and argv that Parse takes.
 * Accepted lines must leave the error empty before their options are looked at, while refused ones
 * must carry a given piece of text on a single line. Two tables of cases drive the parameterized
 * tests, and Name labels their cases in the test names and in failure output. The last tests read
 * the usage text instead of parsing anything.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "CommandLine.h"

using namespace tumbleton;

namespace {

// A readable test name from the words of a case: "--seed abc" becomes "seed_abc".
std::string Name(const std::vector<std::string>& words) {
    std::string name;
    // GoogleTest accepts only letters, digits and underscores in a parameter's name, so any other
    // character becomes an underscore. The cast to unsigned char is needed because isalnum is
    // undefined for a negative char.
    for (const auto& w : words)
        for (char c : w) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    while (name.starts_with("_")) name.erase(0, 1);
    // The hash is taken from the finished name, so equal names also get equal suffixes. Cases of
    // one suite must therefore still differ once their punctuation is flattened, as "--frames" and
    // "--frames=" do: "frames" and "frames_".
    return name.empty() ? "none" : name + "_" + std::to_string(std::hash<std::string>{}(name) % 1000);
}

CommandLine::Parsed ParseWords(std::vector<std::string> words) {
    // Parse gets the program's name in the first slot, as main would. The other pointers borrow
    // from the strings in words, which live until Parse has returned.
    std::vector<const char*> argv{"tumbleton"};
    for (const auto& w : words) argv.push_back(w.c_str());
    return CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, NoArgumentsPlaysInAWindowFromTheStartScene) {
    const auto parsed = ParseWords({});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.action, CommandLine::Action::Play);
    EXPECT_FALSE(parsed.options.headless);
    // Scene and frames are tested for being absent, not for holding some default value.
    EXPECT_FALSE(parsed.options.scene);
    EXPECT_FALSE(parsed.options.frames);
}

TEST(CommandLine, EveryOptionIsReadWithItsValue) {
    // Several values sit on an edge: the seed is 2^64 - 1, the largest that fits 64 bits, and 23
    // is the last hour. "--frames=600" covers the joined form of an option, and "Shot.PNG" an
    // ending in capitals. --verbose is left out because it is refused together with --log.
    const auto parsed = ParseWords({"--data-dir", "/tmp/saves", "--seed", "18446744073709551615", "--hour",
                                    "23", "--headless", "--scene", "GamePlay", "--frames=600", "--screenshot",
                                    "out/Shot.PNG", "--json", "--log", "run.log", "--no-ads", "--offline"});
    // An assertion, not an expectation: the optionals below are dereferenced, so the test must
    // stop here if parsing failed.
    ASSERT_EQ(parsed.error, "");
    const CommandLine& o = parsed.options;
    EXPECT_EQ(o.dataDir->string(), "/tmp/saves");
    EXPECT_EQ(*o.seed, UINT64_MAX);
    EXPECT_EQ(*o.hour, 23);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(*o.scene, "GamePlay");
    EXPECT_EQ(*o.frames, 600);
    EXPECT_EQ(o.screenshot->string(), "out/Shot.PNG");
    EXPECT_TRUE(o.json);
    EXPECT_EQ(o.logFile->string(), "run.log");
    EXPECT_FALSE(o.verbose);
    EXPECT_TRUE(o.noAds);
    EXPECT_TRUE(o.offline);
}

TEST(CommandLine, AutoplayTakesRounds) {
    const auto parsed = ParseWords({"--autoplay", "--rounds", "3", "--headless"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.autoplay);
    EXPECT_EQ(*parsed.options.rounds, 3);
}

struct ActionCase {
    std::vector<std::string> words;
    CommandLine::Action action;
};

// GoogleTest finds PrintTo through the type of its argument, so it has to stay in the same
// namespace as ActionCase.
void PrintTo(const ActionCase& c, std::ostream* os) {
    *os << Name(c.words);
}

class CommandLineAction : public ::testing::TestWithParam<ActionCase> {};

TEST_P(CommandLineAction, IsChosenByItsWord) {
    const auto parsed = ParseWords(GetParam().words);
    // Matters most for "--help --bogus" and for the words after "save": what follows must not
    // leave an error behind either.
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.action, GetParam().action);
}

INSTANTIATE_TEST_SUITE_P(Words, CommandLineAction,
                         ::testing::Values(ActionCase{{"--help"}, CommandLine::Action::Help},
                                           ActionCase{{"-h"}, CommandLine::Action::Help},
                                           ActionCase{{"--version"}, CommandLine::Action::Version},
                                           // Help wins over what follows, even over a bad option.
                                           ActionCase{{"--help", "--bogus"}, CommandLine::Action::Help},
                                           // Everything after "save" belongs to the save command.
                                           ActionCase{{"save", "show", "--data-dir", "x", "--whatever"},
                                                      CommandLine::Action::Save}),
                         [](const auto& c) { return Name(c.param.words); });

struct BadCase {
    std::vector<std::string> words;
    // Keep it non-empty: an empty string is found in any text, so the case would pass even when
    // nothing was refused.
    std::string message;  // part of the one-line error
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << Name(c.words) << " -> " << c.message;
}

class CommandLineRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(CommandLineRefuses, WithAClearMessage) {
    const auto parsed = ParseWords(GetParam().words);
    EXPECT_NE(parsed.error.find(GetParam().message), std::string::npos) << "got: " << parsed.error;
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << "one line";
}

// The cases press on the limits from outside: hour 24, frame count 0, and a seed one above the
// accepted maximum. "12x" must be refused whole, not read as 12, and "-1" after --hour is taken as
// its value, not as another option. "--seed 1 --seed=2" shows that both spellings count as one
// option, and "--headless save" that the command is no longer recognised after an option.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRefuses,
    ::testing::Values(
        BadCase{{"--seed", "abc"}, "--seed needs a whole number"},
        BadCase{{"--seed", "-1"}, "--seed needs a whole number"},
        BadCase{{"--seed", "18446744073709551616"}, "--seed needs"},  // one past the largest
        BadCase{{"--seed", "12x"}, "not '12x'"},
        BadCase{{"--hour", "24"}, "--hour needs an hour from 0 to 23"},
        BadCase{{"--hour", "-1"}, "--hour needs"}, BadCase{{"--hour", "7.5"}, "--hour needs"},
        BadCase{{"--frames", "0"}, "--frames needs a whole number from 1"},
        BadCase{{"--frames", "1e3"}, "--frames needs"}, BadCase{{"--frames", "100000001"}, "--frames needs"},
        BadCase{{"--frames"}, "--frames needs a value"}, BadCase{{"--frames="}, "--frames needs a value"},
        BadCase{{"--scene", ""}, "--scene needs a value"},
        BadCase{{"--screenshot", "shot.jpg"}, "ending in .png"},
        BadCase{{"--screenshot", ".png"}, "ending in .png"},
        BadCase{{"--rounds", "3"}, "--rounds only goes with --autoplay"},
        BadCase{{"--random-pauses"}, "--random-pauses only goes with --autoplay"},
        BadCase{{"--bot-last-trip"}, "--bot-last-trip only goes with --autoplay"},
        BadCase{{"--autoplay", "--rounds", "0"}, "--rounds needs"},
        BadCase{{"--log", "a.log", "--verbose"}, "give one"},
        BadCase{{"--headless", "--headless"}, "--headless is given twice"},
        BadCase{{"--seed", "1", "--seed=2"}, "--seed is given twice"},
        BadCase{{"--json=yes"}, "--json takes no value"}, BadCase{{"--bogus"}, "unknown option '--bogus'"},
        BadCase{{"-x"}, "unknown option '-x'"}, BadCase{{"GamePlay"}, "unexpected argument 'GamePlay'"},
        BadCase{{"--headless", "save"}, "unexpected argument 'save'"},
        // After "--" a word is an argument, however it starts, and the game takes none.
        BadCase{{"--", "--headless"}, "unexpected argument '--headless'"}),
    [](const auto& c) { return Name(c.param.words); });

TEST(CommandLine, DoubleDashEndsTheOptions) {
    // Nothing follows the "--", which is accepted; the options before it keep their values.
    const auto parsed = ParseWords({"--headless", "--seed", "4", "--"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.headless);
    EXPECT_EQ(*parsed.options.seed, 4u);
}

// GNU's layout: the last lines say where bugs go and where the home page is (help2man makes the manual
// page's REPORTING BUGS section of them).
TEST(CommandLine, UsageEndsWithWhereToReportBugsAndTheHomePage) {
    const std::string usage = CommandLine::Usage();
    // Adding 1 skips the newline that anchors the search to the start of a line. If the heading is
    // missing, rfind gives npos, which wraps to 0, so the whole usage text is compared and the
    // failure prints it.
    const std::string tail = usage.substr(usage.rfind("\nReport bugs to: ") + 1);
    // The comparison is exact, so any text added after the home page line fails here.
    EXPECT_EQ(tail, std::string("Report bugs to: ") + TUMBLETON_BUG_URL + "\nTumbleton home page: <" +
                        TUMBLETON_HOMEPAGE + ">\n");
    EXPECT_NE(usage.find("\nExit status:\n"), std::string::npos);
}

TEST(CommandLine, UsageNamesEveryOption) {
    const std::string usage = CommandLine::Usage();
    // A plain substring search, so a mention anywhere in the text is enough. The list is kept by
    // hand: a new option is checked only once it is added here.
    for (const char* option :
         {"--data-dir", "--seed", "--hour", "--headless", "--scene", "--frames", "--screenshot", "--autoplay",
          "--rounds", "--json", "--log", "--verbose", "--no-ads", "--offline", "--help", "--version", "save"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
