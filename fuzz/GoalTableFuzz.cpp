// The goal table ("goals.json") on any file. Whatever the file says, there are at least three goals to
// set, each with its own id, a target of 1 or more at every level (never above its ceiling), and a
// reward that pays something.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "goals/GoalTable.h"

using namespace tumbleton;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::LogOfOneInput log;
    static const auto file = fuzz::Scratch() / "goals.json";
    fuzz::WriteFile(file, std::string_view(reinterpret_cast<const char*>(data), size));
    const GoalTable table = GoalTable::Load(file);
    fuzz::Check(table.entries.size() >= static_cast<size_t>(GoalTable::Slots), "fewer goals than slots");
    std::set<std::string> ids;
    for (const GoalEntry& e : table.entries) {
        fuzz::Check(ids.insert(e.id).second && !e.id.empty(), "a goal's id is empty or repeated");
        fuzz::Check(e.gold > 0 || e.goldPerLevel > 0 || e.gems > 0, "a goal pays nothing");
        for (int level : {1, 2, 50, 214, 1000, 1'000'000}) {
            const int target = e.TargetAt(level);
            fuzz::Check(target >= 1 && (e.most == 0 || target <= e.most), "a target is out of range");
            fuzz::Check(e.GoldAt(level) >= 0, "a reward is negative");
        }
    }
    return 0;
}
