#pragma once
// The authored numbers of a round, read from "round.json" in the asset folder. A missing or unreadable
// file, or a value missing or out of form, is reported through CatalogueProblems, and the start check
// stops the game on it; the values below only keep a tool or a test that reads a bad file going.
//
//   RoundConfig config = RoundConfig::Load(engine::AssetFolder::Path() / "round.json");
//   clock.timePlay = config.timePlay;

#include <filesystem>

namespace tumbleton {

struct RoundConfig final {
    float timePlay = 60;                // round length, whole seconds
    float countdownStepSeconds = 0.7f;  // one countdown picture
    float messageSeconds = 0.8f;        // a combo or time message rises and fades
    float endAnimationSeconds = 1.5f;   // "Time's up!" before the result

    static RoundConfig Load(const std::filesystem::path& file);
};

}  // namespace tumbleton
