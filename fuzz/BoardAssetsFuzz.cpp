// The board's authored data ("board.json") on any text. Whatever the file says, the board gets a
// connector count in range, the scores the file gives where they fit an int, and lists of known kinds.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "FuzzSupport.h"
#include "board/BlockTypes.h"
#include "profile/utils/JsonReader.h"
#include "scenes/templates/BoardAssets.h"

using namespace tumbleton;

using Tessel::Utils::JsonObject;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::LogOfOneInput log;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const BoardAssets assets = BoardAssets::Parse(text);
    fuzz::Check(assets.pooledAmount >= 0 && assets.pooledAmount <= 10000,
                "the connector count is out of range");
    for (const auto* list : {&assets.listBlocks, &assets.listRuntimeBlock, &assets.specialBlocks})
        for (BlockType kind : *list) fuzz::Check(ToString(kind) != "Unknown", "a list holds an unknown kind");

    const auto read = Tessel::Utils::JsonReader::Read(text);
    const auto* top = read ? read.value->As<JsonObject>() : nullptr;
    const auto* scores = top ? top->Find("scores") : nullptr;
    const auto* object = scores ? scores->As<JsonObject>() : nullptr;
    if (!object) return 0;
    for (const auto& [name, points] : object->Members()) {
        const auto kind = BlockTypeFromName(name);
        const auto* number = points.As<std::int64_t>();
        const bool fits = number && *number >= std::numeric_limits<int>::min() &&
                          *number <= std::numeric_limits<int>::max();
        if (!kind || !fits) continue;
        fuzz::Check(assets.ScoreOf(*kind) == *number, "a score the file gives is not the kind's score");
    }
    return 0;
}
