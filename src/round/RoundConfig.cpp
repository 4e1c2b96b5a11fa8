/*
 * Reads the round's numbers from a JSON file over the defaults of the struct. Load turns bytes
 * into text and text into an object, and gives up with one report and untouched defaults if either
 * the file or the object is not to be had. After that each number is judged alone, so a bad one
 * costs only its own field.
 */
#include "round/RoundConfig.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/core/Log.h"
#include "platform/device/AtomicFile.h"
#include "profile/CatalogueProblems.h"
#include "profile/utils/FileText.h"
#include "profile/utils/JsonReader.h"
#include "profile/utils/JsonValue.h"

namespace tumbleton {

using Tessel::Utils::JsonObject;
using Tessel::Utils::JsonValue;

namespace {
std::optional<double> Number(const JsonObject& top, std::string_view name) {
    const JsonValue* value = top.Find(name);
    if (!value) return std::nullopt;
    // A number may be held as an integer or as a double, and both are accepted; a string or a
    // nested object counts as no number.
    if (const auto* whole = value->As<std::int64_t>()) return static_cast<double>(*whole);
    if (const auto* real = value->As<double>()) return *real;
    return std::nullopt;
}

// Reads a positive number no larger than `most`; anything else keeps `target` and is logged.
void ReadSeconds(const JsonObject& top, std::string_view name, double most, bool whole, float& target) {
    // A missing name is reported apart from a bad value, so the report tells which of the two it
    // was.
    if (!top.Contains(name)) {
        CatalogueProblems::Report("round.json: no \"" + std::string(name) + "\"");
        return;
    }
    const auto number = Number(top, name);
    // With a limit of 3600 and whole set, 60 and 3600 pass, while 0, 60.5 and 3601 are refused.
    if (number && *number > 0 && *number <= most && (!whole || std::floor(*number) == *number)) {
        target = static_cast<float>(*number);
        return;
    }
    CatalogueProblems::Report("round.json: \"" + std::string(name) + "\" is out of form; keeping " +
                              std::to_string(target));
}
}  // namespace

RoundConfig RoundConfig::Load(const std::filesystem::path& file) {
    RoundConfig config;
    const auto bytes = engine::AtomicFile::Read(file);
    if (!bytes) {
        CatalogueProblems::Report("round.json cannot be read at " + file.string());
        return config;
    }
    const auto result = Tessel::Utils::JsonReader::Read(Tessel::Utils::FileText::FromBytes(*bytes));
    // A failed parse and a top level that is no object, such as an array, both end as null here.
    // The pointer leads into what result holds, so result must outlive the reads below.
    const JsonObject* top = result ? result.value->As<JsonObject>() : nullptr;
    if (!top) {
        CatalogueProblems::Report("round.json is not a JSON object");
        return config;
    }
    // The clock compares whole seconds exactly (7 and 50 left), so the round length must be whole.
    ReadSeconds(*top, "timePlay", 3600, true, config.timePlay);
    ReadSeconds(*top, "countdownStepSeconds", 10, false, config.countdownStepSeconds);
    ReadSeconds(*top, "messageSeconds", 10, false, config.messageSeconds);
    ReadSeconds(*top, "endAnimationSeconds", 10, false, config.endAnimationSeconds);
    return config;
}

}  // namespace tumbleton
