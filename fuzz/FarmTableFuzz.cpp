// The farm's decorations ("farm.json") on any file. Whatever the file says, the farm has decorations,
// each with its own id, a name and an emoji, a level and a price in range, and a place on the plot.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>

#include "FuzzSupport.h"
#include "farm/FarmTable.h"

using namespace tumbleton;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::LogOfOneInput log;
    static const auto file = fuzz::Scratch() / "farm.json";
    fuzz::WriteFile(file, std::string_view(reinterpret_cast<const char*>(data), size));
    const FarmTable table = FarmTable::Load(file);
    fuzz::Check(!table.decorations.empty(), "the farm has no decorations");
    std::set<int> ids;
    for (const Decoration& d : table.decorations) {
        fuzz::Check(ids.insert(d.id).second && d.id >= 1, "a decoration's id is repeated or below 1");
        fuzz::Check(!d.name.empty() && !d.emoji.empty(), "a decoration has no name or emoji");
        fuzz::Check(d.level >= 1 && d.level <= 1000 && d.gold >= 0 && d.gold <= 1'000'000,
                    "a level or price is out of range");
        fuzz::Check(std::isfinite(d.x) && std::isfinite(d.y) && std::abs(d.x) <= FarmTable::PlotWidth / 2 &&
                        std::abs(d.y) <= FarmTable::PlotHeight / 2 && d.size >= 20 && d.size <= 400,
                    "a decoration is off the plot or of no sensible size");
        fuzz::Check(table.Find(d.id) == &d, "a decoration is not found by its id");
    }
    return 0;
}
