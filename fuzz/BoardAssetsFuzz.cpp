// The board's authored data ("board.json") on any text. Whatever the file says, the reader never
// crashes, keeps only kinds it read whole, lists only those kinds, and either reports a problem naming
// the file or hands back data that holds everything the rules need.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>

#include "FuzzSupport.h"
#include "board/BoardAssets.h"
#include "profile/CatalogueProblems.h"

using namespace tumbleton;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::LogOfOneInput log;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tumbleton::CatalogueProblems problems;
    const BoardAssets assets = BoardAssets::Parse(text);
    for (const std::string& line : problems.lines())
        fuzz::Check(line.rfind("board.json: ", 0) == 0, "a problem does not name the file");

    std::set<BlockType> values;
    std::set<std::string> names;
    for (const TileKind& kind : assets.kinds) {
        fuzz::Check(values.insert(kind.type).second && names.insert(kind.name).second,
                    "a kind is there twice");
        fuzz::Check(kind.score >= 0 && kind.score <= 1'000'000, "a kind's score is out of range");
        fuzz::Check(!kind.art.emoji.empty() && !kind.art.letters.empty(), "a kind has no face");
        fuzz::Check(&assets.Of(kind.type) == &kind, "a kind is not found by its value");
    }
    for (const auto* list : {&assets.listBlocks, &assets.listRuntimeBlock, &assets.specialBlocks})
        for (BlockType kind : *list)
            fuzz::Check(assets.Find(kind) != nullptr, "a list holds an unknown kind");
    for (const auto& step : assets.ramp)
        for (BlockType kind : step.kinds)
            fuzz::Check(assets.Find(kind) != nullptr, "the ramp adds an unknown kind");
    if (!problems.empty()) return 0;

    // No problem: everything the game's rules lean on is there.
    fuzz::Check(assets.pooledAmount >= 1 && assets.pooledAmount <= 10000,
                "the connector count is out of range");
    for (int v = 0; v <= static_cast<int>(BlockType::Purpleonion); ++v)
        fuzz::Check(assets.Find(static_cast<BlockType>(v)) != nullptr, "a kind the rules name is missing");
    const auto& pool = assets.listBlocks;
    fuzz::Check(std::find(pool.begin(), pool.end(), BlockType::Sun) != pool.end() && pool.size() >= 4,
                "the draw pool lacks the Sun or three produce kinds");
    fuzz::Check(assets.specialBlocks.size() == 3, "the animals are not three");
    return 0;
}
