// The start check of the game's data: the shipped catalogues pass, and a catalogue that is missing,
// unreadable or out of form is named in a line of its own (the game stops on any; tests/app shows the
// run ending).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "board/BoardAssets.h"
#include "harness/TestCore.h"
#include "platform/device/AssetFolder.h"
#include "scenes/CatalogueCheck.h"

namespace {
using namespace tumbleton;
namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    // A file that cannot be opened gives an empty text, which Edit then reports as lacking `from`.
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// `file` of the folder with `from` replaced by `to`.
void Edit(const fs::path& file, const std::string& from, const std::string& to) {
    // The whole text is in memory before the output stream below truncates the same file. Only the
    // first occurrence of `from` is replaced.
    std::string text = Read(file);
    const size_t at = text.find(from);
    // Keeps a case from passing over data it never changed, for example after a catalogue is
    // reworded. The assertion leaves only this function, so the calling test still runs on with
    // the file untouched.
    ASSERT_NE(at, std::string::npos) << file << " has no " << from;
    std::ofstream(file) << text.replace(at, from.size(), to);
}

// True when one of the lines contains `text`. Other problems may stand beside it, so a case does
// not require its fault to be the only one reported.
bool Names(const std::vector<std::string>& problems, const std::string& text) {
    for (const std::string& line : problems)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

TEST(CatalogueCheck, TheShippedDataIsWholeAndIsWhatTheRunPlays) {
    harness::TestCore core;
    const std::vector<std::string> problems = CatalogueCheck::Run();
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    ASSERT_NE(BoardAssets::Current(), nullptr) << "the board's data is read once, by the check";
    EXPECT_EQ(BoardAssets::Current()->ScoreOf(BlockType::Apple), 100);
}

TEST(CatalogueCheck, EveryCatalogueIsRequiredAndAFaultNamesItsFile) {
    // Each case damages a copy of the assets in one way and gives a fragment of the line expected
    // for it. Fragments such as "cannot be read at" stop before the path, which differs from run
    // to run.
    const struct {
        const char* what;
        std::function<void(const fs::path&)> damage;
        const char* told;
    } cases[] = {
        {"no board.json", [](const fs::path& d) { fs::remove(d / "board.json"); },
         "board.json: cannot be read at"},
        {"board.json not JSON", [](const fs::path& d) { std::ofstream(d / "board.json") << "{\"kinds\": ["; },
         "board.json: not a JSON object"},
        {"board.json a folder",
         [](const fs::path& d) {
             // The file has to go first, since a folder cannot be created under a name already
             // taken by a file. The path then exists but still cannot be read as a catalogue.
             fs::remove(d / "board.json");
             fs::create_directory(d / "board.json");
         },
         "board.json: cannot be read at"},
        {"no avatars.json", [](const fs::path& d) { fs::remove(d / "avatars.json"); },
         "avatars.json cannot be read"},
        {"an avatar without its price",
         [](const fs::path& d) { Edit(d / "avatars.json", "\"gold\": 60, ", ""); },
         "avatars.json: record 1 has no whole number \"gold\""},
        {"no default avatar", [](const fs::path& d) { Edit(d / "avatars.json", "\"id\": 13", "\"id\": 14"); },
         "has no avatar 13"},
        {"no items.json", [](const fs::path& d) { fs::remove(d / "items.json"); },
         "items.json cannot be read"},
        {"an item of a power the game lacks",
         [](const fs::path& d) { Edit(d / "items.json", "\"power\": \"scythe\"", "\"power\": \"plough\""); },
         "items.json: item 3 has the power \"plough\", which the game does not have"},
        {"no round.json", [](const fs::path& d) { fs::remove(d / "round.json"); },
         "round.json cannot be read at"},
        {"a round length left out",
         [](const fs::path& d) { Edit(d / "round.json", "\"timePlay\": 60,", ""); },
         "round.json: no \"timePlay\""},
        {"no social.json", [](const fs::path& d) { fs::remove(d / "social.json"); },
         "social.json cannot be read at"},
        {"a store page that is no address",
         [](const fs::path& d) {
             // The rest of the address stays as it was, so the scheme alone puts the value out of
             // form.
             Edit(d / "social.json", "\"storePage\": \"https://", "\"storePage\": \"file://");
         },
         "social.json: \"storePage\" is out of form"},
        {"no goals.json", [](const fs::path& d) { fs::remove(d / "goals.json"); },
         "goals.json cannot be read"},
        {"no farm.json", [](const fs::path& d) { fs::remove(d / "farm.json"); }, "farm.json cannot be read"},
        {"no secure.json", [](const fs::path& d) { fs::remove(d / "secure.json"); }, "secure.json gives no"},
    };
    for (const auto& c : cases) {
        harness::TestCore core;
        // Unset for the length of the case, so a value in the environment of the machine running
        // the tests cannot affect the result.
        const harness::ScopedEnv key("TUMBLETON_SECURITY_KEY", std::nullopt);
        const fs::path assets = core.dataDir() / "assets";
        // The damage is done to this copy, which leaves the source folder whole for the other
        // cases. The copy has to come before Set, because Path() is where it is taken from.
        fs::copy(engine::AssetFolder::Path(), assets, fs::copy_options::recursive);
        c.damage(assets);
        engine::AssetFolder::Set(assets);
        const std::vector<std::string> problems = CatalogueCheck::Run();
        EXPECT_TRUE(Names(problems, c.told))
            << c.what << ": " << (problems.empty() ? "passed" : problems.front());
        // The joined message must carry the same fault as the list, together with the hint about
        // the variable that names the assets folder.
        const std::string message = CatalogueCheck::Message(problems);
        EXPECT_NE(message.find(c.told), std::string::npos) << c.what << ": " << message;
        EXPECT_NE(message.find("set TUMBLETON_ASSETS"), std::string::npos) << message;
    }
}

}  // namespace
