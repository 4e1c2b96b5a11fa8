// The board's authored data: the shipped file, and every way a damaged one is told, naming the file.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "board/BoardAssets.h"
#include "platform/core/Log.h"
#include "platform/device/AssetFolder.h"
#include "profile/CatalogueProblems.h"

namespace {
using namespace tumbleton;
using enum BlockType;

// Reads the shipped file as it stands. If it can't be opened the text comes back empty, and Edited
// then throws because it can't find what it should replace.
std::string ShippedText() {
    std::ifstream in(engine::AssetFolder::Path() / "board.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped text with `from` replaced by `to` (which must be there).
std::string Edited(const std::string& from, const std::string& to) {
    std::string text = ShippedText();
    // Only the first occurrence is replaced, so `from` must be long enough to hit the intended
    // place.
    const size_t at = text.find(from);
    // Without this stop, a reworded data file would leave a case testing undamaged text, and its
    // failure would point at the parser instead of at the outdated pattern.
    if (at == std::string::npos) throw std::logic_error("board.json has no " + from);
    return text.replace(at, from.size(), to);
}

TEST(BoardAssets, TheShippedFileHoldsTheTunedBalanceAndEveryKindsLook) {
    // Made before loading, because it gathers the problems told while it exists.
    const CatalogueProblems problems;
    const BoardAssets assets = BoardAssets::Load(engine::AssetFolder::Path() / "board.json");
    // GoogleTest evaluates the streamed message only when the check fails, so `front` is never
    // called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.lines().front();
    EXPECT_EQ(assets.listBlocks,
              (std::vector<BlockType>{Sun, Apple, Carrot, Strawberry, Tomato, Purpleonion}));
    EXPECT_EQ(assets.listRuntimeBlock, (std::vector<BlockType>{Pumpkin, Pineapple, Eggplant, Corn, Chili}));
    EXPECT_EQ(assets.specialBlocks, (std::vector<BlockType>{Bird, Bunny, Puppy}));
    EXPECT_EQ(assets.pooledAmount, 16);
    // Stops the test here if the size is wrong, since the lines below index the steps directly.
    ASSERT_EQ(assets.ramp.size(), 4u);
    EXPECT_EQ(assets.ramp[0].score, 50000);
    EXPECT_EQ(assets.ramp[0].kinds, (std::vector<BlockType>{Pumpkin, Pineapple}));
    EXPECT_EQ(assets.ramp[3].score, 450000);
    EXPECT_EQ(assets.ramp[3].kinds, std::vector<BlockType>{Chili});
    // Each kind says its own voice; a produce tile or a Sun is worth 100 points, an animal 200: a person's
    // round comes to some 300k to 600k points, a slower player's first level-up by round 6
    // (docs/BALANCE.md).
    const struct {
        BlockType kind;
        BLOCKSOUND voice;
    } voices[] = {{Apple, BLOCKSOUND::APPLE_HAPPY},     {Carrot, BLOCKSOUND::CARROT_HAPPY},
                  {Corn, BLOCKSOUND::CORN_HAPPY},       {Pineapple, BLOCKSOUND::PINEAPPLE_HAPPY},
                  {Pumpkin, BLOCKSOUND::PUMPKIN_HAPPY}, {Strawberry, BLOCKSOUND::STRAWBERRY_HAPPY},
                  {Tomato, BLOCKSOUND::TOMATO_HAPPY},   {Eggplant, BLOCKSOUND::EGGPLANT_HAPPY},
                  {Bird, BLOCKSOUND::BIRD_HAPPY},       {Bunny, BLOCKSOUND::BUNNY_HAPPY},
                  {Puppy, BLOCKSOUND::PUPPY_HAPPY},     {Sun, BLOCKSOUND::SUN_HAPPY},
                  {Chili, BLOCKSOUND::CHILI_HAPPY},     {Purpleonion, BLOCKSOUND::PURPLEONION_HAPPY}};
    for (const auto& [kind, voice] : voices) {
        const tumbleton::TileKind& read = assets.Of(kind);
        // The name in the data has to be the same text as ToString gives, for each of the kinds.
        EXPECT_EQ(read.name, ToString(kind));
        EXPECT_EQ(read.voice, voice) << read.name;
        EXPECT_EQ(read.score, kind == Bird || kind == Bunny || kind == Puppy ? 200 : 100) << read.name;
    }
    // The three lists above add up to this: six kinds at the start, five that join during a round
    // and three animals. A kind described in the file but left out of the lists would break the
    // sum.
    EXPECT_EQ(assets.kinds.size(), 14u);
    EXPECT_EQ(assets.Of(Apple).art.emoji, "🍏");
    EXPECT_EQ(assets.Of(Apple).art.square, engine::Color::Hex(0xabdd88));
    EXPECT_EQ(assets.Of(Apple).art.squareColourBlind, engine::Color::Hex(0x88d97c));
    EXPECT_EQ(assets.Of(Apple).art.mark, "dot");
    // A missing colour falls back to the ordinary square, a missing mark to an empty text and a
    // missing tint to white, so an entry may leave them out without being told as a fault.
    EXPECT_EQ(assets.Of(Bird).art.squareColourBlind, assets.Of(Bird).art.square) << "left out: the same";
    EXPECT_EQ(assets.Of(Bird).art.mark, "") << "left out: no mark";
    EXPECT_EQ(assets.Of(Purpleonion).art.tint, engine::Color::Hex(0xb873ff));
    EXPECT_EQ(assets.Of(Carrot).art.tint, engine::Color::White()) << "no tint written: none laid over";
}

// Each case damages one thing in otherwise shipped text and names a piece of the message it must
// bring. The pieces are substrings, so wording outside them can change freely.
TEST(BoardAssets, EveryFaultOfTheFileIsToldNamingTheFile) {
    const struct {
        const char* what;
        std::string text;
        const char* told;
    } cases[] = {
        {"not JSON", "[1, 2", "board.json: not a JSON object"},
        {"no kinds", Edited("\"kinds\"", "\"sorts\""), "board.json: no \"kinds\" list"},
        {"a kind the rules name left out", Edited(R"({"name": "Sun")", R"({"name": "Moon")"),
         "board.json: \"kinds\" lacks Sun, which the game's rules name"},
        {"a kind twice", Edited(R"({"name": "Corn")", R"({"name": "Apple")"), "\"Apple\" is described twice"},
        {"a score out of range", Edited(R"("Tomato", "score": 100)", R"("Tomato", "score": -100)"),
         "board.json: kind 7 (\"Tomato\"): no \"score\" from 0 to 1000000"},
        {"a colour out of form", Edited("\"#abdd88\"", "\"#abdd8\""),
         "(\"Apple\"): \"shape\", \"square\" and"},
        {"a corner mark nobody draws", Edited("\"mark\": \"dot\"", "\"mark\": \"star\""),
         "(\"Apple\"): \"squareColourBlind\" is a colour"},
        {"a voice nobody says", Edited("\"CARROT_HAPPY\"", "\"CARROT_SAD\""),
         "(\"Carrot\"): no \"voice\" naming"},
        {"a list naming what is no kind", Edited(R"(["Sun", "Apple",)", R"(["Sun", "Banana",)"),
         "board.json: \"listBlocks\" names \"Banana\", which is not one of the \"kinds\""},
        {"too few kinds to play", Edited(R"("Carrot", "Strawberry", "Tomato", "Purpleonion"])", "]"),
         "board.json: \"listBlocks\" must hold the Sun and at least three produce kinds"},
        {"an animal short", Edited(R"(["Bird", "Bunny", "Puppy"])", R"(["Bird", "Bunny"])"),
         "board.json: \"specialBlocks\" must be Bird, Bunny and Puppy"},
        {"a runtime kind that never joins", Edited(R"({"score": 450000, "kinds": ["Chili"]})", "{}"),
         "board.json: the ramp never adds Chili"},
        {"no connectors", Edited("\"pooledAmount\": 16", "\"pooledAmount\": 0"),
         "board.json: no \"pooledAmount\" from 1 to 10000"},
    };
    for (const auto& c : cases) {
        // A new collector for each case, so a line told for an earlier damage can't satisfy a
        // later one.
        const CatalogueProblems problems;
        // The result is dropped on purpose: a damaged text is reported through the problems and
        // the log, not by an exception.
        BoardAssets::Parse(c.text);
        bool told = false;
        // Any one line may match, so a case still passes when the same damage brings further lines
        // along with the expected one.
        for (const std::string& line : problems.lines())
            told = told || line.find(c.told) != std::string::npos;
        // Shows the first line that was told instead, or says that there was none, which also
        // keeps `front` away from an empty list.
        EXPECT_TRUE(told) << c.what << ": " << (problems.empty() ? "nothing told" : problems.lines().front());
        EXPECT_TRUE(engine::Log::Contains(c.told)) << c.what;
    }
}

TEST(BoardAssets, AMissingFileIsToldAndAKindTheDataLacksIsAFault) {
    const CatalogueProblems problems;
    const BoardAssets missing = BoardAssets::Load("/nonexistent/board.json");
    // Exactly one line: an unreadable file is told once and doesn't also bring complaints about
    // its missing kinds and lists.
    ASSERT_EQ(problems.lines().size(), 1u);
    EXPECT_EQ(problems.lines()[0], "board.json: cannot be read at /nonexistent/board.json");
    EXPECT_TRUE(missing.kinds.empty()) << "no built-in balance stands in";
    // Asking for a kind that the data doesn't hold throws, both when nothing was loaded and when,
    // as with 99 below, the data is there but the kind isn't. Callers get no default entry.
    EXPECT_THROW(missing.Of(Apple), std::logic_error);
    EXPECT_THROW(BoardAssets::Shared().Of(static_cast<BlockType>(99)), std::logic_error);
}

}  // namespace
