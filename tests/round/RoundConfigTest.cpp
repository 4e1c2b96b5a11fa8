/*
 * Loads round settings from JSON files and checks both the values that come out and the log. The
 * log matters because a fallback gives the same 60 seconds as the shipped file, so the value alone
 * cannot tell a good load from a refused one.
 */
#include <fstream>
#include <string>

#include "RoundTest.h"
#include "platform/device/AssetFolder.h"
#include "round/RoundConfig.h"

using namespace tumbleton;

namespace {

class RoundConfigTest : public RoundTest {
protected:
    // Each call replaces the whole file. The temporary stream closes at the end of its statement,
    // so the text is on disk before Load opens the path.
    std::filesystem::path Write(const std::string& text) {
        const auto file = game->dataDir() / "round.json";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        return file;
    }
};

TEST_F(RoundConfigTest, TheShippedRoundLastsSixtySeconds) {
    const RoundConfig config = RoundConfig::Load(engine::AssetFolder::Path() / "round.json");
    EXPECT_EQ(config.timePlay, 60);
    EXPECT_FALSE(engine::Log::Contains("round.json"));
}

TEST_F(RoundConfigTest, AuthoredNumbersAreRead) {
    const RoundConfig config =
        RoundConfig::Load(Write(R"({"timePlay": 90, "countdownStepSeconds": 0.5, "messageSeconds": 1})"));
    EXPECT_EQ(config.timePlay, 90);
    EXPECT_FLOAT_EQ(config.countdownStepSeconds, 0.5f);
    EXPECT_FLOAT_EQ(config.messageSeconds, 1);
    // Not in the JSON above, so it keeps its default.
    EXPECT_FLOAT_EQ(config.endAnimationSeconds, 1.5f);
}

TEST_F(RoundConfigTest, ValuesOutOfFormKeepTheDefaultsAndAreLogged) {
    for (const char* text :
         {R"({"timePlay": 60.5})", R"({"timePlay": -3})", R"({"timePlay": "long"})", R"({"timePlay": 0})"}) {
        SCOPED_TRACE(text);
        // Without this, the line logged for the first value would satisfy the check for the later
        // ones.
        engine::Log::Clear();
        EXPECT_EQ(RoundConfig::Load(Write(text)).timePlay, 60);
        EXPECT_TRUE(engine::Log::Contains("\"timePlay\" is out of form"));
    }
}

TEST_F(RoundConfigTest, AMissingOrBrokenFileGivesTheBuiltInRound) {
    EXPECT_EQ(RoundConfig::Load(game->dataDir() / "none.json").timePlay, 60);
    EXPECT_TRUE(engine::Log::Contains("round.json cannot be read"));
    EXPECT_EQ(RoundConfig::Load(Write("[1, 2")).timePlay, 60);
    EXPECT_TRUE(engine::Log::Contains("round.json is not a JSON object"));
}

}  // namespace
