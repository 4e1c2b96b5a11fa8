/*
 * Turns the text of board.json into tile scores, three lists of tile kinds and a connector count.
 * Load reads the bytes and hands them to Parse, which builds the fallback values first and then
 * settles each part on its own, so one bad part does not cost the others. Problems are logged and
 * answered with a usable value, not passed on to the caller.
 */
#include "scenes/templates/BoardAssets.h"

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/device/AtomicFile.h"
#include "profile/utils/FileText.h"
#include "profile/utils/JsonReader.h"
#include "profile/utils/JsonValue.h"

namespace tumbleton {

using Tessel::Utils::JsonObject;
using Tessel::Utils::JsonValue;

namespace {
void Complain(const std::string& what) {
    engine::Log::Error("board.json: " + what);
}

// The fallback replaces only a list that is absent or of the wrong type. An empty list in the file
// is kept as empty, and one whose names are all unknown also ends up empty. Order and repeats are
// kept as written.
std::vector<BlockType> ReadKinds(const JsonObject& top, std::string_view name,
                                 std::vector<BlockType> fallback) {
    const JsonValue* value = top.Find(name);
    const auto* list = value ? value->As<JsonValue::List>() : nullptr;
    if (!list) {
        Complain("no \"" + std::string(name) + "\" list; the first balance is used");
        return fallback;
    }
    std::vector<BlockType> kinds;
    for (const JsonValue& entry : *list) {
        const auto* text = entry.As<std::string>();
        // An entry that is not a string takes the same path as an unknown name: logged, then
        // skipped.
        const std::optional<BlockType> kind = text ? BlockTypeFromName(*text) : std::nullopt;
        if (kind)
            kinds.push_back(*kind);
        else
            Complain("\"" + std::string(name) + "\" names an unknown tile kind");
    }
    return kinds;
}

// A scores object replaces the fallback as a whole and is not merged with it: if it names only
// Apple, every other kind is absent from the map and ScoreOf gives 0 for it.
std::map<BlockType, int> ReadScores(const JsonObject& top, std::map<BlockType, int> fallback) {
    const JsonValue* value = top.Find("scores");
    const auto* object = value ? value->As<JsonObject>() : nullptr;
    if (!object) {
        Complain("no \"scores\" object; the first balance is used");
        return fallback;
    }
    std::map<BlockType, int> scores;
    for (const auto& [name, points] : object->Members()) {
        const std::optional<BlockType> kind = BlockTypeFromName(name);
        const auto* number = points.As<std::int64_t>();
        if (kind && number)
            scores[*kind] = static_cast<int>(*number);
        else
            Complain("skipped the score \"" + name + "\"");
    }
    return scores;
}
}  // namespace

// Uses find because operator[] would insert missing kinds and cannot be called on a const map.
int BoardAssets::ScoreOf(BlockType type) const {
    auto it = scores.find(type);
    return it == scores.end() ? 0 : it->second;
}

BoardAssets BoardAssets::Defaults() {
    BoardAssets assets;
    using enum BlockType;
    for (BlockType produce :
         {Apple, Carrot, Corn, Pineapple, Pumpkin, Strawberry, Tomato, Eggplant, Chili, Purpleonion, Sun})
        assets.scores[produce] = 500;
    for (BlockType animal : {Bird, Bunny, Puppy}) assets.scores[animal] = 1000;
    assets.listBlocks = {Sun, Apple, Carrot, Strawberry, Tomato, Purpleonion};
    assets.listRuntimeBlock = {Pumpkin, Pineapple, Eggplant, Corn, Chili};
    assets.specialBlocks = {Bird, Bunny, Puppy};
    assets.pooledAmount = 16;
    return assets;
}

// Each fallback comes from the same Defaults value, so text that is not a JSON object gives
// exactly that value.
BoardAssets BoardAssets::Parse(std::string_view text) {
    const BoardAssets defaults = Defaults();
    auto result = Tessel::Utils::JsonReader::Read(text);
    const JsonObject* top = result ? result.value->As<JsonObject>() : nullptr;
    if (!top) {
        Complain("not a JSON object (" + result.error + "); the first balance is used");
        return defaults;
    }
    BoardAssets assets;
    assets.scores = ReadScores(*top, defaults.scores);
    assets.listBlocks = ReadKinds(*top, "listBlocks", defaults.listBlocks);
    assets.listRuntimeBlock = ReadKinds(*top, "listRuntimeBlock", defaults.listRuntimeBlock);
    assets.specialBlocks = ReadKinds(*top, "specialBlocks", defaults.specialBlocks);
    const JsonValue* amount = top->Find("pooledAmount");
    const auto* number = amount ? amount->As<std::int64_t>() : nullptr;
    // Both ends are accepted: 0 and 10000 are kept, while -1 or 10001 gives the default of 16. The
    // range test comes before the cast, so the number always fits an int.
    if (number && *number >= 0 && *number <= 10000) {
        assets.pooledAmount = static_cast<int>(*number);
    } else {
        Complain("no usable \"pooledAmount\"; the first balance is used");
        assets.pooledAmount = defaults.pooledAmount;
    }
    return assets;
}

BoardAssets BoardAssets::Load(const std::filesystem::path& file) {
    auto bytes = engine::AtomicFile::Read(file);
    if (!bytes) {
        Complain(file.string() + " cannot be read; the first balance is used");
        return Defaults();
    }
    return Parse(Tessel::Utils::FileText::FromBytes(*bytes));
}

}  // namespace tumbleton
