/*
 * Reads the board's data file into tile kinds, the lists that draw on them, the score ramp and the
 * pool size, and checks them against what the game's rules need. Shared() loads the file on first
 * use and keeps the result; Load reads the bytes and Parse runs the readers in a fixed order,
 * because the lists look up kinds and the ramp looks up the runtime list. A fault is passed to
 * Complain and reading goes on, so one pass can report several faults and the result may be
 * partial.
 */
#include "board/BoardAssets.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "platform/device/AssetFolder.h"
#include "platform/device/AtomicFile.h"
#include "profile/CatalogueProblems.h"
#include "profile/utils/FileText.h"
#include "profile/utils/JsonReader.h"
#include "profile/utils/JsonValue.h"

namespace tumbleton {
namespace {
using Tessel::Utils::JsonObject;
using Tessel::Utils::JsonValue;

// The kinds the rules name (BlockType's own values), which the file must all describe.
constexpr int NamedKinds = static_cast<int>(BlockType::Purpleonion) + 1;
// Keeps an accepted score well inside int, so the narrowing cast in ReadKind loses nothing.
constexpr int MostPoints = 1'000'000;

void Complain(const std::string& what) {
    CatalogueProblems::Report(std::string(BoardAssets::FileName) + ": " + what);
}

std::string Quoted(std::string_view text) {
    return "\"" + engine::Log::Excerpt(text, 40) + "\"";
}

const std::string* TextField(const JsonObject& entry, std::string_view field) {
    // An absent field, a value that is not text and an empty text all give nullptr. The pointer
    // refers into the entry and lives no longer than the parsed JSON.
    const JsonValue* value = entry.Find(field);
    const auto* text = value ? value->As<std::string>() : nullptr;
    return text && !text->empty() ? text : nullptr;
}

// "#rrggbb", as the art direction writes colours.
std::optional<engine::Color> ColourField(const JsonObject& entry, std::string_view field) {
    const std::string* text = TextField(entry, field);
    if (!text || text->size() != 7 || (*text)[0] != '#') return std::nullopt;
    unsigned rgb = 0;
    for (char c : text->substr(1)) {
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) return std::nullopt;
        // Appends one hex digit: "#ff8000" goes 15, 255, 4088, 65408, 1046528 and ends at
        // 16744448, which is 0xff8000. Digits of either case are accepted.
        rgb = rgb * 16 + static_cast<unsigned>(digit);
    }
    return engine::Color::Hex(rgb);
}

}  // namespace

// Stands outside the unnamed namespaces around it so that it keeps external linkage and other
// source files can call it.
bool IsTileMark(std::string_view name) {
    for (const char* mark : TileMarks)
        if (name == mark) return true;
    return false;
}

namespace {

std::optional<BLOCKSOUND> VoiceNamed(std::string_view name) {
    for (BLOCKSOUND cue : CueInfo<BLOCKSOUND>::all)
        if (CueName(cue) == name) return cue;
    return std::nullopt;
}

// One entry of "kinds"; nullopt (and the reason) when it is out of form.
std::optional<TileKind> ReadKind(const JsonObject& entry, const std::string& name, std::string& why) {
    // Stops at the first fault, so `why` names a single reason per entry. The kind's type is not
    // set here; ReadKinds assigns it once the entry has been accepted.
    TileKind kind;
    kind.name = name;
    const JsonValue* points = entry.Find("score");
    const auto* number = points ? points->As<std::int64_t>() : nullptr;
    if (!number || *number < 0 || *number > MostPoints) {
        why = "no \"score\" from 0 to " + std::to_string(MostPoints);
        return std::nullopt;
    }
    kind.score = static_cast<int>(*number);
    const std::string* emoji = TextField(entry, "emoji");
    const std::string* letters = TextField(entry, "letters");
    if (!emoji || !letters || letters->size() > 4) {
        why = "no \"emoji\", or no \"letters\" of 1 to 4 characters";
        return std::nullopt;
    }
    kind.art.emoji = *emoji;
    kind.art.letters = *letters;
    const auto shape = ColourField(entry, "shape");
    const auto square = ColourField(entry, "square");
    // Leaving the tint out means white, but a tint that is present and malformed gives nullopt and
    // rejects the whole entry.
    const auto tint = entry.Contains("tint") ? ColourField(entry, "tint") : engine::Color::White();
    if (!shape || !square || !tint) {
        why = "\"shape\", \"square\" and \"tint\" are colours written \"#rrggbb\" (\"tint\" may be left out)";
        return std::nullopt;
    }
    kind.art.shape = *shape;
    kind.art.square = *square;
    kind.art.tint = *tint;
    // Without a colour of its own for colour-blind play, the kind reuses its normal square colour.
    const auto colourBlind =
        entry.Contains("squareColourBlind") ? ColourField(entry, "squareColourBlind") : square;
    // A null mark can mean absent or malformed, so the check below asks Contains again: absent is
    // accepted, malformed is not.
    const std::string* mark = entry.Contains("mark") ? TextField(entry, "mark") : nullptr;
    if (!colourBlind || (entry.Contains("mark") && (!mark || !IsTileMark(*mark)))) {
        why =
            "\"squareColourBlind\" is a colour written \"#rrggbb\" and \"mark\" one of dot, ring, square, "
            "diamond, plus, cross, bar, pillar, twoDots, threeDots, twoBars (either may be left out)";
        return std::nullopt;
    }
    kind.art.squareColourBlind = *colourBlind;
    if (mark) kind.art.mark = *mark;
    const std::string* voice = TextField(entry, "voice");
    const auto cue = voice ? VoiceNamed(*voice) : std::nullopt;
    if (!cue) {
        why = "no \"voice\" naming one of the tile voices (APPLE_HAPPY ... DEFAULT)";
        return std::nullopt;
    }
    kind.voice = *cue;
    return kind;
}

void ReadKinds(const JsonObject& top, BoardAssets& assets) {
    const JsonValue* value = top.Find("kinds");
    const auto* list = value ? value->As<JsonValue::List>() : nullptr;
    if (!list) {
        Complain("no \"kinds\" list");
        return;
    }
    // Kinds beyond the named ones are numbered from 14 in file order. With Apple, Mango and Kiwi
    // in the list, Apple keeps its 0, Mango gets 14 and Kiwi 15, so reordering the file changes
    // these values.
    int nextValue = NamedKinds;
    for (size_t i = 0; i < list->size(); ++i) {
        const auto* entry = (*list)[i].As<JsonObject>();
        const std::string* name = entry ? TextField(*entry, "name") : nullptr;
        const std::string where = "kind " + std::to_string(i + 1);
        if (!name) {
            Complain(where + " has no \"name\"");
            continue;
        }
        // Looks among the kinds accepted so far, so a correct entry is still read after a rejected
        // one of the same name.
        if (assets.Named(*name)) {
            Complain(where + ": " + Quoted(*name) + " is described twice");
            continue;
        }
        std::string why;
        std::optional<TileKind> kind = ReadKind(*entry, *name, why);
        if (!kind) {
            Complain(where + " (" + Quoted(*name) + "): " + why);
            continue;
        }
        const std::optional<BlockType> named = BlockTypeFromName(*name);
        // The counter advances just for an accepted kind without a fixed value; rejected entries
        // leave no gap.
        kind->type = named ? *named : static_cast<BlockType>(nextValue++);
        assets.kinds.push_back(std::move(*kind));
    }
    // Run after the whole list, since the file may give the kinds in any order.
    for (int v = 0; v < NamedKinds; ++v)
        if (!assets.Find(static_cast<BlockType>(v)))
            Complain("\"kinds\" lacks " + std::string(ToString(static_cast<BlockType>(v))) +
                     ", which the game's rules name");
}

// A list of kind names; each must be a kind of the file, and once only. `label` names it in complaints.
std::vector<BlockType> ReadList(const JsonObject& top, const BoardAssets& assets, std::string_view name,
                                const std::string& label) {
    const JsonValue* value = top.Find(name);
    const auto* list = value ? value->As<JsonValue::List>() : nullptr;
    std::vector<BlockType> kinds;
    if (!list) {
        Complain("no " + label + " list");
        return kinds;
    }
    // A bad or repeated name is reported and dropped while the rest are kept. The list returned
    // therefore holds no duplicates, and each of its kinds can be found in assets.kinds.
    for (const JsonValue& entry : *list) {
        const auto* text = entry.As<std::string>();
        const TileKind* kind = text ? assets.Named(*text) : nullptr;
        if (!kind)
            Complain(label + " names " + (text ? Quoted(*text) : "something") +
                     ", which is not one of the \"kinds\"");
        else if (std::find(kinds.begin(), kinds.end(), kind->type) != kinds.end())
            Complain(label + " names " + Quoted(kind->name) + " twice");
        else
            kinds.push_back(kind->type);
    }
    return kinds;
}

// Defined by exclusion, so a kind that the data adds counts as produce without a change here.
bool IsProduce(BlockType type) {
    return type != BlockType::Sun && type != BlockType::Bird && type != BlockType::Bunny &&
           type != BlockType::Puppy;
}

// What the rules need of the lists: the pool holds the Sun and at least three produce kinds (an avatar
// may take two away), only produce joins it later, and the animals are the three the effects know.
void CheckLists(const BoardAssets& assets) {
    const auto& pool = assets.listBlocks;
    const auto produce = std::count_if(pool.begin(), pool.end(), IsProduce);
    const bool sun = std::find(pool.begin(), pool.end(), BlockType::Sun) != pool.end();
    // ReadList has removed duplicates, so the Sun counts once and the sizes can be compared: the
    // Sun and three produce kinds give 3 + 1 = 4. Adding Bird makes the size 5 while the produce
    // count stays at 3, and the check fails.
    if (!sun || produce < 3 || produce + 1 != static_cast<long>(pool.size()))
        Complain("\"listBlocks\" must hold the Sun and at least three produce kinds, and nothing else");
    // Of() cannot throw here, because ReadList let in just those kinds that the file describes.
    for (BlockType kind : assets.listRuntimeBlock)
        if (!IsProduce(kind) || std::find(pool.begin(), pool.end(), kind) != pool.end())
            Complain("\"listRuntimeBlock\" holds " + assets.Of(kind).name +
                     ", which is not produce outside \"listBlocks\"");
    // Sorts a copy, so the file may list the animals in any order and the loaded list keeps that
    // order.
    auto animals = assets.specialBlocks;
    std::sort(animals.begin(), animals.end());
    if (animals != std::vector<BlockType>{BlockType::Bird, BlockType::Bunny, BlockType::Puppy})
        Complain("\"specialBlocks\" must be Bird, Bunny and Puppy");
}

void ReadRamp(const JsonObject& top, BoardAssets& assets) {
    const JsonValue* value = top.Find("ramp");
    const auto* list = value ? value->As<JsonValue::List>() : nullptr;
    if (!list) {
        Complain("no \"ramp\" list");
        return;
    }
    std::vector<BlockType> joined;
    for (size_t i = 0; i < list->size(); ++i) {
        const auto* step = (*list)[i].As<JsonObject>();
        const JsonValue* score = step ? step->Find("score") : nullptr;
        const auto* number = score ? score->As<std::int64_t>() : nullptr;
        // Scores must rise strictly, measured from the last step accepted. Starting at -1 allows a
        // first step at 0; after steps at 0 and 500, another 500 is refused, and the next step is
        // again compared with 500.
        const int previous = assets.ramp.empty() ? -1 : assets.ramp.back().score;
        if (!number || *number <= previous || *number > std::numeric_limits<int>::max() ||
            !step->Contains("kinds")) {
            Complain("ramp step " + std::to_string(i + 1) +
                     " has no \"score\" above the step before it, or " + "no \"kinds\"");
            continue;
        }
        RampStep read{
            static_cast<int>(*number),
            ReadList(*step, assets, "kinds", "ramp step " + std::to_string(i + 1) + "'s \"kinds\"")};
        // These checks report but do not remove: the step is stored below with all the kinds that
        // ReadList returned. `joined` spans the steps, which catches a kind added by two different
        // ones.
        for (BlockType kind : read.kinds) {
            const auto& runtime = assets.listRuntimeBlock;
            if (std::find(runtime.begin(), runtime.end(), kind) == runtime.end())
                Complain("the ramp adds " + assets.Of(kind).name + ", which \"listRuntimeBlock\" lacks");
            else if (std::find(joined.begin(), joined.end(), kind) != joined.end())
                Complain("the ramp adds " + assets.Of(kind).name + " twice");
            joined.push_back(kind);
        }
        assets.ramp.push_back(std::move(read));
    }
    // The reverse check: a runtime kind that no accepted step adds is reported too, including one
    // whose step was refused above.
    for (BlockType kind : assets.listRuntimeBlock)
        if (std::find(joined.begin(), joined.end(), kind) == joined.end())
            Complain("the ramp never adds " + assets.Of(kind).name + " of \"listRuntimeBlock\"");
}

// The one place that holds the loaded data; Shared fills it, Current looks at it and Forget
// empties it. It is null until a load has finished.
std::unique_ptr<BoardAssets>& SharedSlot() {
    static std::unique_ptr<BoardAssets> shared;
    return shared;
}
}  // namespace

// The pointer refers into `kinds`, so it does not survive a change to that vector or the end of
// this object.
const TileKind* BoardAssets::Find(BlockType type) const {
    auto it = std::find_if(kinds.begin(), kinds.end(), [type](const TileKind& k) { return k.type == type; });
    return it == kinds.end() ? nullptr : &*it;
}

const TileKind* BoardAssets::Named(std::string_view name) const {
    auto it = std::find_if(kinds.begin(), kinds.end(), [name](const TileKind& k) { return k.name == name; });
    return it == kinds.end() ? nullptr : &*it;
}

// For callers that have already established that the kind exists; where it may be absent, use Find
// and test for nullptr.
const TileKind& BoardAssets::Of(BlockType type) const {
    if (const TileKind* kind = Find(type)) return *kind;
    throw std::logic_error("tile kind " + std::to_string(static_cast<int>(type)) +
                           " is not one of the kinds of " + std::string(FileName));
}

BoardAssets BoardAssets::Parse(std::string_view text) {
    BoardAssets assets;
    auto result = Tessel::Utils::JsonReader::Read(text);
    const JsonObject* top = result ? result.value->As<JsonObject>() : nullptr;
    if (!top) {
        // The reader has an error text to add just when it failed; valid JSON of another type,
        // such as a list, gets the plain message.
        Complain("not a JSON object" + (result ? std::string() : " (" + result.error + ")"));
        return assets;
    }
    // The kinds come first because ReadList resolves names through them, and the ramp comes last
    // because it is checked against listRuntimeBlock.
    ReadKinds(*top, assets);
    assets.listBlocks = ReadList(*top, assets, "listBlocks", "\"listBlocks\"");
    assets.listRuntimeBlock = ReadList(*top, assets, "listRuntimeBlock", "\"listRuntimeBlock\"");
    assets.specialBlocks = ReadList(*top, assets, "specialBlocks", "\"specialBlocks\"");
    CheckLists(assets);
    ReadRamp(*top, assets);
    const JsonValue* amount = top->Find("pooledAmount");
    const auto* number = amount ? amount->As<std::int64_t>() : nullptr;
    // Outside this range the field keeps the value a new BoardAssets starts with.
    if (number && *number >= 1 && *number <= 10000)
        assets.pooledAmount = static_cast<int>(*number);
    else
        Complain("no \"pooledAmount\" from 1 to 10000");
    return assets;
}

BoardAssets BoardAssets::Load(const std::filesystem::path& file) {
    auto bytes = engine::AtomicFile::Read(file);
    if (!bytes) {
        Complain("cannot be read at " + file.string());
        return {};
    }
    return Parse(Tessel::Utils::FileText::FromBytes(*bytes));
}

const BoardAssets& BoardAssets::Shared() {
    auto& shared = SharedSlot();
    // The slot is filled once Load has returned, even if the file could not be read, so a failed
    // load is not repeated on every call. While loading, Current() still gives null.
    if (!shared) shared = std::make_unique<BoardAssets>(Load(engine::AssetFolder::Path() / FileName));
    return *shared;
}

const BoardAssets* BoardAssets::Current() {
    return SharedSlot().get();
}

// Ends the life of the shared data: references from Shared and pointers from Current or Find must
// not be used afterwards. The next call of Shared reads the file again.
void BoardAssets::Forget() {
    SharedSlot().reset();
}

}  // namespace tumbleton
