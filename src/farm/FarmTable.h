#pragma once
// The farm's decorations, as authored in "farm.json" (the game's data folder): each one a building, a
// plant or an animal drawn with the game's emoji art at its place on the menu's farm, the level at
// which it appears by itself, and its gold price for buying it earlier once the shop's collection is
// complete. An entry out of form (no emoji, a place off the farm's plot, a level below 1, a repeated id) is
// left out with a log line; a file without usable entries is a fault of the data that stops the game
// at start (the catalogue check), as every catalogue's is.
//
//   const FarmTable& farm = FarmTable::Shared();

#include <filesystem>
#include <string>
#include <vector>

#include "profile/utils/JsonObject.h"

namespace tumbleton {

struct Decoration {
    int id = 0;
    std::string name;
    std::string emoji;
    int level = 1;  // it appears at this level
    int gold = 0;   // its price before then; 0: not for sale
    float x = 0;    // its place on the farm's plot, from the plot's centre (y down), in canvas units
    float y = 0;
    float size = 100;
};

struct FarmTable {
    static constexpr const char* FileName = "farm.json";
    // The farm's plot: the sky above its horizon, the fields below.
    static constexpr float PlotWidth = 660;
    static constexpr float PlotHeight = 440;
    static constexpr float Horizon = -90;  // from the plot's centre
    std::vector<Decoration> decorations;   // in the file's order, which is also the drawing order

    static FarmTable Read(const std::vector<Tessel::Utils::JsonObject>& records);
    static FarmTable Load(const std::filesystem::path& file);
    static const FarmTable& Shared();
    const Decoration* Find(int id) const;
};

}  // namespace tumbleton
