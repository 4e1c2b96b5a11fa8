/*
 * Turns the records of the farm's data file into a list of decorations, checking each record by
 * itself so that a bad one costs only itself. Shared calls Load once; Load fetches the records and
 * hands them to Read, which makes every check and touches no file, so it can be fed records
 * directly. A refusal is reported to CatalogueProblems and the loop goes on; nothing is returned
 * about it. Find serves callers and also Read, which uses it to spot a repeated id.
 */
#include "farm/FarmTable.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/device/AssetFolder.h"
#include "profile/CatalogueFile.h"
#include "profile/CatalogueProblems.h"

namespace tumbleton {
namespace {

// A number field as a float (whole or not); `fallback` when absent or not a number.
float Real(const Tessel::Utils::JsonObject& record, std::string_view field, float fallback) {
    const Tessel::Utils::JsonValue* value = record.Find(field);
    if (!value) return fallback;
    // The parser may hold a number as one of several types, so each is tried; a text or other
    // value falls through to the fallback.
    if (const auto* n = value->As<std::int32_t>()) return static_cast<float>(*n);
    if (const auto* n = value->As<std::int64_t>()) return static_cast<float>(*n);
    if (const auto* n = value->As<double>()) return static_cast<float>(*n);
    if (const auto* n = value->As<float>()) return *n;
    return fallback;
}

}  // namespace

FarmTable FarmTable::Read(const std::vector<Tessel::Utils::JsonObject>& records) {
    FarmTable table;
    constexpr float HalfWidth = PlotWidth / 2, HalfHeight = PlotHeight / 2;
    for (const auto& record : records) {
        Decoration d;
        d.id = CatalogueFile::Int(record, "id");
        d.name = CatalogueFile::Text(record, "name").substr(0, 40);
        d.emoji = CatalogueFile::Text(record, "emoji").substr(0, 32);
        d.level = CatalogueFile::Int(record, "level");
        d.gold = CatalogueFile::Int(record, "gold");
        // A missing x or y becomes 1e9, which the plot check refuses, so it is never taken for the
        // centre. A missing size becomes 100 and passes.
        d.x = Real(record, "x", 1e9f);
        d.y = Real(record, "y", 1e9f);
        d.size = Real(record, "size", 100);
        const auto bad = [&](const std::string& why) {
            CatalogueProblems::Report(std::string(FileName) + ": decoration " + std::to_string(d.id) + " ('" +
                                      d.name + "') is left out: " + why);
        };
        if (d.id < 1 || d.name.empty() || d.emoji.empty()) {
            bad("it needs an id from 1, a name and an emoji");
            continue;
        }
        if (d.level < 1 || d.level > 1000 || d.gold < 0 || d.gold > 1'000'000) {
            bad("its level (1 to 1000) or price (0 to 1000000) is out of range");
            continue;
        }
        // The halves are 330 and 220: x = 330 passes, 331 does not. Only the centre point is
        // checked, not the drawn extent. The size test is negated so that NaN fails it too.
        if (!std::isfinite(d.x) || !std::isfinite(d.y) || std::abs(d.x) > HalfWidth ||
            std::abs(d.y) > HalfHeight || !(d.size >= 20 && d.size <= 400)) {
            bad("its place is off the farm's plot (660 x 440) or its size is not 20 to 400");
            continue;
        }
        // Comes after the other checks, so a refused record does not use up its id; among good
        // ones the first keeps it.
        if (table.Find(d.id)) {
            bad("another decoration has its id");
            continue;
        }
        table.decorations.push_back(std::move(d));
    }
    return table;
}

FarmTable FarmTable::Load(const std::filesystem::path& file) {
    FarmTable table = Read(CatalogueFile::Records(file, "decorations"));
    if (table.decorations.empty()) {
        CatalogueProblems::Report(std::string(FileName) + " has no usable decorations");
    }
    return table;
}

const FarmTable& FarmTable::Shared() {
    static const FarmTable table = Load(engine::AssetFolder::Path() / FileName);
    return table;
}

// The pointer leads into the vector, so it holds only while the table lives and its list is
// unchanged.
const Decoration* FarmTable::Find(int id) const {
    for (const Decoration& d : decorations)
        if (d.id == id) return &d;
    return nullptr;
}

}  // namespace tumbleton
