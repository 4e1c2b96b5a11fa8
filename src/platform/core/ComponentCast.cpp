/*
 * Holds the one shared cast table and the slow path that adds to it, growing it first when needed
 * so that probing always meets an empty slot.
 */
#include "platform/core/ComponentCast.h"

namespace engine::detail {
namespace {

void Insert(CastTable& table, const CastTable::Entry& entry) {
    // The mask wraps indices correctly only because the slot count stays a power of two.
    const size_t mask = table.slots.size() - 1;
    for (size_t i = CastTable::SlotOf(entry.dynamic, entry.target, mask);; i = (i + 1) & mask)
        if (!table.slots[i].dynamic) {
            table.slots[i] = entry;
            ++table.used;
            return;
        }
}

}  // namespace

CastTable& Casts() {
    static CastTable table;
    return table;
}

std::ptrdiff_t AddCast(const std::type_info* dynamic, const void* target, std::ptrdiff_t offset) {
    CastTable& table = Casts();
    // With 512 slots, the 257th pair doubles the table to 1024. Every entry is inserted anew
    // because its slot depends on the mask.
    if ((table.used + 1) * 2 > table.slots.size()) {
        std::vector<CastTable::Entry> old = std::move(table.slots);
        table.slots.assign(old.size() * 2, CastTable::Entry{});
        table.used = 0;
        for (const CastTable::Entry& entry : old)
            if (entry.dynamic) Insert(table, entry);
    }
    Insert(table, CastTable::Entry{dynamic, target, offset});
    return offset;
}

}  // namespace engine::detail
