#pragma once
// The start check of the game's authored data: every catalogue of the asset folder (board.json,
// avatars.json, items.json, round.json, social.json, goals.json, farm.json and the cipher's
// secure.json) is read by its own
// reader before anything of a run is settled or saved, and any fault stops the game. No built-in
// balance stands in for the shipped one: a missing board.json once gave rounds scored twelve times
// higher, whose high scores were kept.
//
//   const std::vector<std::string> problems = CatalogueCheck::Run();
//   if (!problems.empty()) { show CatalogueCheck::Message(problems); exit 1; }
//
// Run also makes the board's data the run plays with (BoardAssets::Shared) the data it checked.

#include <string>
#include <vector>

namespace tumbleton {

class CatalogueCheck final {
public:
    // What is wrong, one line per fault, each naming its file; empty when every catalogue is whole.
    static std::vector<std::string> Run();
    // What the player is told: the folder, the first faults (each on its own line) and what to do.
    static std::string Message(const std::vector<std::string>& problems);
};

}  // namespace tumbleton
