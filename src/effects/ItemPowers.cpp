/*
 * Maps a power's id to the matching component of the running scene through one constant table.
 * Find, Known and Ids all read that table, so a new row reaches all three.
 */
#include "effects/ItemPowers.h"

#include <array>

#include "effects/Bottle.h"
#include "effects/CarController.h"
#include "effects/Scaresrow.h"
#include "effects/Scythe.h"

namespace tumbleton {
namespace {

struct Power {
    std::string_view id;
    // A function rather than a pointer, because the instance is looked up at each call and may
    // differ between scenes.
    ItemInterface* (*live)();  // the scene's component, or nullptr
};

// One row per power.
constexpr std::array<Power, 5> Table{{
    {ItemPowers::None, [] { return static_cast<ItemInterface*>(nullptr); }},
    {"tractor", [] { return static_cast<ItemInterface*>(CarController::instance.Get()); }},
    {"bottle", [] { return static_cast<ItemInterface*>(Bottle::instance.Get()); }},
    {"scythe", [] { return static_cast<ItemInterface*>(Scythe::instance.Get()); }},
    {"scarecrow", [] { return static_cast<ItemInterface*>(Scaresrow::instance.Get()); }},
}};

const Power* Row(std::string_view id) {
    for (const Power& power : Table)
        if (power.id == id) return &power;
    return nullptr;
}

}  // namespace

ItemInterface* ItemPowers::Find(std::string_view power) {
    const Power* row = Row(power);
    // A null result does not prove the id unknown: "none" has a row, so Known accepts it while
    // Find gives nullptr.
    return row ? row->live() : nullptr;
}

bool ItemPowers::Known(std::string_view power) {
    return Row(power) != nullptr;
}

std::vector<std::string_view> ItemPowers::Ids() {
    std::vector<std::string_view> ids;
    // The views point at string literals, so they stay valid after the call.
    for (const Power& power : Table) ids.push_back(power.id);
    return ids;
}

}  // namespace tumbleton
