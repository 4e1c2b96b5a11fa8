/*
 * Drives the whole application inside the test process: Run() turns a list of words into a command
 * line for RunApp() and captures both streams, and the tests judge the exit code, the text and the
 * files left behind. Exit code 0 means the run succeeded, 1 that it failed and 2 that the command
 * line was refused. Folders and files go under the fixture's own data directory. The runs share
 * one process, so environment variables, the asset folder, the problem sink and the persistent
 * state have to be put back or reset where a test changes them.
 */
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "App.h"
#include "harness/RunWideState.h"
#include "harness/TestCore.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/AssetFolder.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "profile/PersistentState.h"

using namespace tumbleton;

namespace {

namespace fs = std::filesystem;

// A scene of the test's own, so these tests do not depend on how far the game's scenes have come.
void RegisterTestCard() {
    // The scene builder captures nothing, so it stays valid after this function has returned.
    engine::Engine::RegisterScene("TestCard", [](engine::Scene& s) {
        s.CreateObject("Main Camera").AddComponent<engine::Camera>();
        auto& tile = s.CreateObject("Tile").AddComponent<engine::SpriteRenderer>();
        tile.sprite = engine::Sprite::Emoji("\U0001F34E", "Ap", engine::Color::Hex(0xe53935));
        auto& canvas = s.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& title = s.CreateObject("Title", &canvas);
        title.localPosition = {360, 200, 0};
        auto& label = title.AddComponent<engine::Label>();
        label.size = {600, 100};
        label.outlineWidth = 4;
        label.SetText("Test card");
    });
}

// Keeps an environment variable unset for the life of the scope, then restores it.
struct WithoutEnv {
    // The member's destructor does the restoring, so this has to be a named local; a temporary
    // would end at once. A test may set the same variable again within the scope, as the stale
    // display test does.
    explicit WithoutEnv(const char* name) : scope(name, std::nullopt) {}
    harness::ScopedEnv scope;
};

class AppRunTest : public ::testing::Test {
protected:
    // The scene has to be registered before a run can name it with --scene.
    void SetUp() override { RegisterTestCard(); }

    // Takes the words by value because argv needs writable characters; the pointers lead into
    // these strings, which live until RunApp() has returned. Both streams are emptied first, so
    // after a second call in one test they hold that run's text alone.
    int Run(std::vector<std::string> words) {
        std::vector<char*> argv{const_cast<char*>("tumbleton")};
        for (auto& w : words) argv.push_back(w.data());
        out.str("");
        err.str("");
        return RunApp(static_cast<int>(argv.size()), argv.data(), out, err);
    }
    // Calls within one test share the same data folder, so a later run finds what an earlier one
    // saved there. A test that needs a fresh profile for each run has to build its own words.
    std::vector<std::string> Headless(std::vector<std::string> more) {
        std::vector<std::string> words{"--headless", "--data-dir", (dir / "data").string(), "--hour", "10"};
        words.insert(words.end(), more.begin(), more.end());
        return words;
    }

    // Has to stay declared above `dir`, whose initialiser calls into it: members are built in the
    // order of declaration.
    harness::TestCore core;
    const fs::path& dir = core.dataDir();  // the runs get folders of their own inside it
    std::ostringstream out, err;
};

TEST_F(AppRunTest, AHeadlessRunWritesA720By1280PngAndTheSummary) {
    const fs::path shot = dir / "shot.png";
    ASSERT_EQ(Run(Headless({"--scene", "TestCard", "--frames", "5", "--seed", "42", "--screenshot",
                            shot.string(), "--json"})),
              0)
        << err.str();
    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 720);
    EXPECT_EQ(picture->h, 1280);
    // Three bytes per pixel means the PNG was written without an alpha channel.
    EXPECT_EQ(picture->format->BytesPerPixel, 3);
    SDL_FreeSurface(picture);
    // Compares the complete summary, closing newline included, so an added, missing or reordered
    // field fails here.
    EXPECT_EQ(out.str(),
              "{\"frames\":5,\"scene\":\"TestCard\",\"seed\":42,\"headless\":true,\"screenshot\":" +
                  std::string("\"") + shot.string() + "\"}\n");
}

TEST_F(AppRunTest, WithoutASeedOneIsChosenAndReported) {
    ASSERT_EQ(Run(Headless({"--scene", "TestCard", "--json"})), 0) << err.str();
    // No --frames was given, so this also pins the default of one frame. The comma keeps 10 or 12
    // from matching as 1.
    EXPECT_NE(out.str().find("\"frames\":1,"), std::string::npos) << out.str();
    // A chosen seed is not known beforehand, so its presence is the whole check.
    EXPECT_NE(out.str().find("\"seed\":"), std::string::npos);
}

TEST_F(AppRunTest, BadUsageExitsTwoWithOneClearLine) {
    EXPECT_EQ(Run(Headless({"--scene", "NoSuchScene"})), 2);
    EXPECT_NE(err.str().find("unknown scene 'NoSuchScene'"), std::string::npos) << err.str();
    // Goes without --headless: the bad number is answered with 2 before the lack of a display
    // could matter.
    EXPECT_EQ(Run({"--frames", "ten"}), 2);
    EXPECT_NE(err.str().find("--frames needs a whole number"), std::string::npos);
    EXPECT_EQ(Run(Headless({"--rounds", "2"})), 2);
    EXPECT_NE(err.str().find("--rounds only goes with --autoplay"), std::string::npos);
}

TEST_F(AppRunTest, TheBotPlaysARoundHeadlessAndEndsTheRunWithItsScores) {
    ASSERT_EQ(Run(Headless({"--autoplay", "--seed", "11", "--json"})), 0) << err.str();
    const std::string json = out.str();
    // It starts with the menu's Play and ends back in the menu.
    EXPECT_NE(json.find("\"scene\":\"MainMenu\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"rounds\":1,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"scores\":["), std::string::npos) << json;
    // The run's own seed, 11, must come back as the seed of the first round.
    EXPECT_NE(json.find("\"perRound\":[{\"seed\":11,\"score\":"), std::string::npos) << json;
}

// A fresh profile's five rounds: the advertising client's caps keep the first three free of adverts and
// let through one a round at most after that; the summary lists them by round.
TEST_F(AppRunTest, FiveRoundsFromAFreshProfileListTheAdvertsShownByRound) {
    ASSERT_EQ(Run(Headless({"--autoplay", "--rounds", "5", "--seed", "3", "--json"})), 0) << err.str();
    const std::string json = out.str();
    // The opening bracket is part of the search because each round's object has a key of the same
    // name with a plain number after it.
    const size_t at = json.find("\"advertsShown\":[");
    ASSERT_NE(at, std::string::npos) << json;
    // 16 is the length of the text searched for, so the stream starts at the first number.
    std::istringstream list(json.substr(at + 16));
    std::vector<int> shown;
    // Reading a number stops in front of the comma, which is then skipped. At the closing bracket
    // nothing is skipped, the next read fails and the loop ends: 0,0,0,1,0] gives five numbers.
    for (int n = 0; list >> n;) {
        shown.push_back(n);
        if (list.peek() == ',') list.ignore();
    }
    // Has to stop the test on failure, since the lines below index up to shown[4].
    ASSERT_EQ(shown.size(), 5u) << json;
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 3), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(shown[3], 1) << "round 4's Play shows the first";
    EXPECT_LE(shown[4], 1);
    int keys = 0;
    // Without the bracket the key matches in both places: one list plus five rounds makes 6.
    // Stepping `from` on by one keeps the same match from being found again.
    for (size_t from = 0; (from = json.find("\"advertsShown\":", from)) != std::string::npos; ++from) ++keys;
    EXPECT_EQ(keys, 6) << "the list and each round's object";
}

TEST_F(AppRunTest, ReducedMotionAndHighContrastPlayTheSameSeededRound) {
    std::string summaries[2];
    for (int i = 0; i < 2; ++i) {
        // Spelled out instead of using Headless(), which would give both runs one folder; the
        // second would then start from the progress the first had saved, and the summaries could
        // differ for that reason.
        std::vector<std::string> words{
            "--headless", "--data-dir", (dir / ("data" + std::to_string(i))).string(),
            "--hour",     "10",         "--autoplay",
            "--seed",     "11",         "--json"};
        if (i == 1) words.insert(words.end(), {"--reduced-motion", "--high-contrast"});
        // As a fresh process: the menu greets a player once per process.
        harness::RunWideState::Reset();
        ASSERT_EQ(Run(words), 0) << err.str();
        summaries[i] = out.str();
    }
    // Two runs that played nothing would also be equal, so the first summary has to show a round.
    EXPECT_NE(summaries[0].find("\"rounds\":1,"), std::string::npos) << summaries[0];
    EXPECT_EQ(summaries[1], summaries[0]);
}

// Exit code 1 and not 2, because the command line is well formed and it is the run that fails.
TEST_F(AppRunTest, ABotThatCannotReachAResultFailsTheRunSayingWhy) {
    // The test card has no round, so the bot never plays and nothing moves.
    EXPECT_EQ(Run(Headless({"--autoplay", "--scene", "TestCard"})), 1);
    EXPECT_NE(err.str().find("the bot did not finish its 1 round(s): no round began in 3600 frames (scene "
                             "\"TestCard\")"),
              std::string::npos)
        << err.str();
}

TEST_F(AppRunTest, TheBotPlaysARoundToItsEndHoweverLongItTakes) {
    // A round six times the usual length keeps the bot busy for far more than ten minutes of game time.
    const fs::path assets = dir / "assets";
    // The round length is changed in a copy, so the assets the other tests use stay as they are.
    fs::copy(engine::AssetFolder::Path(), assets, fs::copy_options::recursive);
    std::string config;
    {
        // The inner block closes the file before the same path is opened for writing further down.
        std::ifstream in(assets / "round.json");
        config.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Relies on the exact spelling in round.json, space included. If that changes, the test stops
    // here instead of playing a round of the usual length.
    const size_t at = config.find("\"timePlay\": 60");
    ASSERT_NE(at, std::string::npos) << config;
    config.replace(at, 15, "\"timePlay\": 360");
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the run reads it.
    std::ofstream(assets / "round.json") << config;
    engine::AssetFolder::Set(assets);
    // The code is kept and checked after the reset: a failing ASSERT leaves the test at once, and
    // the altered asset folder would then stay set for the tests that follow.
    const int code = Run(Headless({"--autoplay", "--bot-pace", "fast", "--seed", "11", "--json"}));
    engine::AssetFolder::Reset();
    ASSERT_EQ(code, 0) << err.str();
    const std::string json = out.str();
    // Skips the 9 characters of the key; stol() stops at the first character that is not a digit.
    const long frames = std::stol(json.substr(json.find("\"frames\":") + 9));
    // Ten minutes at 60 frames a second: 10 * 60 * 60 = 36000.
    EXPECT_GT(frames, 36000) << json;
    EXPECT_NE(json.find("\"rounds\":1,"), std::string::npos) << json;
}

TEST_F(AppRunTest, WithRandomPausesTheBotStillFinishesAndCountsItsPauses) {
    ASSERT_EQ(Run(Headless({"--autoplay", "--random-pauses", "--rounds", "2", "--seed", "3", "--json"})), 0)
        << err.str();
    const std::string json = out.str();
    EXPECT_NE(json.find("\"rounds\":2,"), std::string::npos) << json;
    // Each phase by its name, in the order of the round.
    const std::regex byPhase(
        "\"pausesByPhase\":\\{\"countdown\":(\\d+),\"play\":(\\d+),\"clear\":(\\d+),"
        "\"chain\":(\\d+),\"item\":(\\d+),\"timeOverChain\":(\\d+),\"endAnimation\":(\\d+)\\}");
    std::smatch counts;
    ASSERT_TRUE(std::regex_search(json, counts, byPhase)) << json;
    int pauses = 0;
    // Entry 0 is the whole match, so the seven phase counts are entries 1 to 7. Their sum is
    // checked rather than each one, as a phase may go without a pause.
    for (size_t i = 1; i < counts.size(); ++i) pauses += std::stoi(counts[i]);
    EXPECT_GT(pauses, 0) << json;
}

TEST_F(AppRunTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    const fs::path shot = dir / "missing-folder" / "deeper" / "shot.png";
    // The outer folder has to exist to hold the plain file put in it below. With a file in the
    // way, creating the missing parent folders would not help the run either.
    fs::create_directories(dir / "missing-folder");
    // A file where the folder should be: the write cannot succeed.
    { std::ofstream(dir / "missing-folder" / "deeper") << "x"; }
    EXPECT_EQ(Run(Headless({"--scene", "TestCard", "--screenshot", shot.string()})), 1);
    EXPECT_NE(err.str().find("cannot write the screenshot"), std::string::npos) << err.str();
}

TEST_F(AppRunTest, WithoutADisplayTheWindowedGameSaysHowToRunHeadless) {
    // Any of these, if set on the machine running the tests, could lead SDL to a working display
    // or driver, and the run would not fail as expected.
    WithoutEnv display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
    EXPECT_EQ(Run({"--scene", "TestCard", "--data-dir", (dir / "data").string()}), 1);
    EXPECT_NE(err.str().find("no display"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("tumbleton --headless"), std::string::npos) << err.str();
}

TEST_F(AppRunTest, AStaleDisplayIsSaidAndEndsTheRunButAChosenVideoDriverIsHonoured) {
    // The audio driver is listed because the test sets it itself; the scope puts the old value
    // back afterwards.
    WithoutEnv display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER"),
        audio("SDL_AUDIODRIVER");
    // SDL's dummy driver plays to nowhere, so the windowed runs need no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // No X server answers there; SDL would draw off screen, for nobody.
    setenv("DISPLAY", ":98765", 1);
    EXPECT_EQ(Run({"--scene", "TestCard", "--frames", "3", "--data-dir", (dir / "data").string()}), 1);
    EXPECT_NE(err.str().find("display"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("tumbleton --headless"), std::string::npos) << err.str();
    // The player asked for the off-screen driver: that is what they get.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // DISPLAY still points at the absent server, so success here comes from the named driver
    // taking precedence.
    EXPECT_EQ(Run({"--scene", "TestCard", "--frames", "3", "--data-dir", (dir / "data").string()}), 0)
        << err.str();
}

TEST_F(AppRunTest, HelpVersionAndTheSaveCommandAnswerWithoutStartingTheGame) {
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_NE(out.str().find("--screenshot FILE.png"), std::string::npos);
    EXPECT_EQ(Run({"--version"}), 0);
    // Searching backwards from position 0 can match at the very start or not at all, which makes
    // this a test for a prefix.
    EXPECT_EQ(out.str().rfind("tumbleton ", 0), 0u);
    // Matches the first two digits of the year, so the notice can move on to later years.
    EXPECT_NE(out.str().find("\nCopyright (C) 20"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find(" the Tumbleton authors\nLicense MIT"), std::string::npos) << out.str();
    // Usage errors of the save command keep its own exit code.
    EXPECT_EQ(Run({"save", "frobnicate"}), 2);
    EXPECT_NE(err.str().find("tumbleton save"), std::string::npos) << err.str();
}

// The problem sink as a temporary file for one run.
std::string ProblemLinesOf(const std::function<void()>& run) {
    // A tmpfile() is removed by the system when it is closed, so nothing is left to tidy up.
    std::FILE* sink = std::tmpfile();
    engine::Log::SetProblemSink(sink);
    run();
    // The sink goes back to stderr before the file is closed, so the log is not left holding a
    // closed stream.
    engine::Log::SetProblemSink(stderr);
    // The position is at the end after the writing, and C requires a repositioning between writing
    // to a stream and reading from it.
    std::rewind(sink);
    std::string text;
    // `c` is an int so that EOF stays distinct from the byte 0xFF.
    for (int c; (c = std::fgetc(sink)) != EOF;) text += static_cast<char>(c);
    std::fclose(sink);
    return text;
}

TEST_F(AppRunTest, ProblemsAPlayerMustKnowAboutAreOneLineEachWithoutVerbose) {
    { std::ofstream(dir / "a-file") << "x"; }
    // `line` is matched as the start of the problem text, while `onScreen` must be the one notice
    // shown. The row gives a plain file as the data folder, so the folder cannot be created.
    const struct {
        const char* what;
        std::vector<std::string> words;
        const char* assets;  // TUMBLETON_ASSETS, or nullptr
        const char* line;
        const char* onScreen;
    } cases[] = {
        {"saves that cannot be written",
         {"--data-dir", (dir / "a-file").string()},
         nullptr,
         "tumbleton: progress is not being saved: cannot create the data folder",
         "Progress is not being saved"},
    };
    for (const auto& c : cases) {
        WithoutEnv assets("TUMBLETON_ASSETS");
        if (c.assets) setenv("TUMBLETON_ASSETS", c.assets, 1);
        // Done after the variable has been settled and again once it is unset, so that one row's
        // asset folder does not carry over to the next.
        engine::AssetFolder::Reset();
        std::vector<std::string> words{"--headless", "--scene", "TestCard"};
        words.insert(words.end(), c.words.begin(), c.words.end());
        // The exit code is dropped on purpose; this test judges what was said, not how the run
        // ended.
        const std::string said = ProblemLinesOf([&] { Run(words); });
        EXPECT_EQ(said.rfind(c.line, 0), 0u) << c.what << ": " << said;
        // One newline means one line, so a second problem or a message broken over two lines
        // fails.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.what << ": " << said;
        EXPECT_EQ(engine::Log::ProblemsOnScreen(), std::vector<std::string>{c.onScreen}) << c.what;
        unsetenv("TUMBLETON_ASSETS");
        engine::AssetFolder::Reset();
    }
}

// A catalogue missing or out of form stops the game before anything is settled or saved: exit 1, and
// a message naming the file (the window shows the same in a plain window of its own).
TEST_F(AppRunTest, WithoutAWholeCatalogueTheGameStopsNamingTheFileAndSavesNothing) {
    // Each row damages one file in an otherwise complete copy of the assets, so the message in
    // `told` can be put down to that file.
    const struct {
        const char* what;
        const char* file;
        const char* text;  // nullptr: the file is left out
        const char* told;
    } cases[] = {
        {"no board.json", "board.json", nullptr, "board.json: cannot be read at "},
        {"a board.json out of form", "board.json", R"({"kinds": [], "pooledAmount": 16})",
         "board.json: \"kinds\" lacks Apple, which the game's rules name"},
        {"an unreadable items.json", "items.json", "\xff\xfe[", "items.json has no \"items\" array"},
    };
    for (const auto& c : cases) {
        // The suffix keeps the two board.json rows apart, as assets-board.json-missing and
        // assets-board.json-bad. In a shared folder the second copy would fail on files already
        // there.
        const fs::path assets = dir / (std::string("assets-") + c.file + (c.text ? "-bad" : "-missing"));
        fs::copy(engine::AssetFolder::Path(), assets, fs::copy_options::recursive);
        if (c.text)
            std::ofstream(assets / c.file) << c.text;
        else
            fs::remove(assets / c.file);
        // The test does not create this folder, so finding it afterwards would mean that the run
        // had. The rows can share the name because it must not come into being in any of them.
        const fs::path data = dir / "data-of-a-bad-install";
        harness::ScopedEnv named("TUMBLETON_ASSETS", assets.string());
        engine::AssetFolder::Reset();
        EXPECT_EQ(Run({"--headless", "--autoplay", "--bot-pace", "fast", "--seed", "3", "--data-dir",
                       data.string(), "--json"}),
                  1)
            << c.what;
        engine::AssetFolder::Reset();
        const std::string said = err.str();
        EXPECT_EQ(said.rfind("tumbleton: the game's data in " + assets.string() + " cannot be used:\n", 0),
                  0u)
            << c.what << ": " << said;
        EXPECT_NE(said.find(c.told), std::string::npos) << c.what << ": " << said;
        EXPECT_NE(said.find("Reinstall Tumbleton, or set TUMBLETON_ASSETS"), std::string::npos) << said;
        EXPECT_EQ(out.str(), "") << c.what << ": no round was played, so there is no summary";
        EXPECT_FALSE(fs::exists(data)) << c.what << ": nothing is saved, not even the data folder made";
    }
}

TEST_F(AppRunTest, TheLogGoesToTheNamedFile) {
    const fs::path log = dir / "run.log";
    ASSERT_EQ(Run(Headless({"--scene", "TestCard", "--log", log.string()})), 0) << err.str();
    // Read after the run has returned, so lines still buffered at exit must have reached the file
    // by then.
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("Scene loaded: TestCard"), std::string::npos) << text.str();
}

TEST_F(AppRunTest, TheLogIsNeverOneOfTheSaves) {
    // The same folder that Headless() passes as --data-dir, so its files count as the run's own
    // saves.
    const fs::path data = dir / "data";
    fs::create_directories(data);
    { std::ofstream(data / "game_data.xml") << R"({"current_level_intdata":30})"; }
    // The link lies outside the data folder and has a harmless name, so the check has to follow it
    // to the save.
    fs::create_symlink(data / "game_data.xml", dir / "link.log");
    // Just game_data.xml exists so far. The other names in the folder must be refused before there
    // is such a file, also when spelled through "." or when they are a damaged save set aside.
    for (const fs::path& log :
         {data / "game_data.xml", data / "settings.txt", data / "." / "game_secure_data.xml",
          dir / "link.log", data / "game_data.xml.corrupt-20260101T000000Z"}) {
        EXPECT_EQ(Run(Headless({"--scene", "TestCard", "--log", log.string()})), 2) << log;
        EXPECT_NE(err.str().find("which the game keeps saves in"), std::string::npos) << err.str();
    }
    // Opening the save as a log could have emptied or extended it, so its text is compared as well
    // as the exit code.
    std::ifstream in(data / "game_data.xml");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), R"({"current_level_intdata":30})");
    // The same folder with another file name is accepted: the refusal goes by the save, not by the
    // folder.
    EXPECT_EQ(Run(Headless({"--scene", "TestCard", "--log", (data / "notes.log").string()})), 0) << err.str();
}

// No output of a run lands on a save: not the recording, not the screenshot, not the log through a hard
// link, not even the default folder's save while --data-dir points elsewhere. Each is refused before the
// run plays, and the save is as it was.
TEST_F(AppRunTest, NoOutputOfARunEverLandsOnASave) {
    const fs::path data = dir / "data", home = dir / "home";
    fs::create_directories(data);
    fs::create_directories(home / "Tessel" / "Tumbleton");
    const std::string save = R"({"current_level_intdata":30})";
    { std::ofstream(data / "game_data.xml") << save; }
    { std::ofstream(home / "Tessel" / "Tumbleton" / "game_data.xml") << save; }
    // Moves the default data folder into the test's directory, so the last row aims at a save made
    // here and not at a real one of whoever runs the tests.
    harness::ScopedEnv xdg("XDG_DATA_HOME", home.string());
    // A hard link is a second name for the same file and has no target path to follow, so
    // comparing paths cannot reveal it; the identity of the file has to be compared.
    fs::create_hard_link(data / "game_data.xml", dir / "hard.log");
    fs::create_symlink(data / "game_data.xml", dir / "link.png");
    // The output path comes last in each row, which is why words.back() names the case in the
    // failure messages.
    const std::vector<std::string> runs[] = {
        {"--autoplay", "--seed", "3", "--record", (data / "game_data.xml").string()},
        {"--frames", "2", "--screenshot", (dir / "link.png").string()},
        {"--log", (dir / "hard.log").string()},
        {"--log", (home / "Tessel" / "Tumbleton" / "game_data.xml").string()},
    };
    for (const auto& words : runs) {
        std::vector<std::string> all = Headless({"--scene", "TestCard"});
        all.insert(all.end(), words.begin(), words.end());
        EXPECT_EQ(Run(all), 2) << words.back();
        EXPECT_NE(err.str().find("which the game keeps saves in; choose another file"), std::string::npos)
            << err.str();
        // Both saves are read after each run, so damage shows up at the row that caused it.
        for (const fs::path& file :
             {data / "game_data.xml", home / "Tessel" / "Tumbleton" / "game_data.xml"}) {
            std::ifstream in(file);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), save) << words.back();
        }
    }
}

// Another game's hold on a folder: a lock of its own on the folder's lock file.
class OtherGame final {
public:
    explicit OtherGame(const fs::path& folder) {
        fs::create_directories(folder);
        // flock() ties the lock to this open file description. The game opens the lock file for
        // itself, so the two conflict although both are in the same process.
        fd = ::open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        ::flock(fd, LOCK_EX | LOCK_NB);
    }
    // Closing the one descriptor releases the lock, which frees the folder for the next game.
    ~OtherGame() { ::close(fd); }

private:
    int fd = -1;
};

TEST_F(AppRunTest, ASecondGameOnTheSameSavesSaysSoWritesNothingAndExitsOne) {
    {
        // Comes before the files because its constructor creates the folder, and holds the lock
        // until the inner block ends.
        OtherGame first(dir / "data");
        // Damaged files are the first game's to set aside, not this one's.
        { std::ofstream(dir / "data" / "game_data.xml") << "{\"current_level"; }
        { std::ofstream(dir / "data" / "settings.txt") << "int\tsecured_data_gold\t13"; }
        int code = 0;
        const std::string said = ProblemLinesOf([&] {
            code = Run(Headless({"--autoplay", "--seed", "11", "--json"}));
        });
        // The round was played to its end, yet the run still reports failure because its progress
        // was not kept.
        EXPECT_EQ(code, 1);
        EXPECT_EQ(said.rfind("tumbleton: progress is not being saved: another Tumbleton is already using", 0),
                  0u)
            << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        // The screen says why, and the round it played is still summed up.
        EXPECT_EQ(engine::Log::ProblemsOnScreen(),
                  std::vector<std::string>{"Another Tumbleton is open: not saving"});
        EXPECT_NE(out.str().find("\"rounds\":1,"), std::string::npos) << out.str();
        EXPECT_NE(out.str().find("\"saved\":false}"), std::string::npos) << out.str();
        // The second game played its round and wrote, moved or removed nothing.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir / "data"))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no particular order, so the names are sorted before the
        // comparison.
        std::sort(names.begin(), names.end());
        // The lock file is the one OtherGame made. A damaged file set aside would appear here
        // under a further name.
        EXPECT_EQ(names, (std::vector<std::string>{".lock", "game_data.xml", "settings.txt"}));
        std::ifstream in(dir / "data" / "game_data.xml");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{\"current_level");
    }
    // Once the first game is gone, the folder is the next game's: it sets the damaged files aside and saves.
    ResetPersistentState();  // a new process
    EXPECT_EQ(Run(Headless({"--autoplay", "--seed", "11"})), 0) << err.str();
    // The damaged file was moved away, so a file of this name is the one the run has just saved.
    EXPECT_TRUE(fs::exists(dir / "data" / "game_data.xml"));
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(dir / "data"))
        aside += entry.path().filename().string().find(".corrupt-") != std::string::npos;
    // One for each damaged file: game_data.xml and settings.txt.
    EXPECT_EQ(aside, 2);
}

}  // namespace
