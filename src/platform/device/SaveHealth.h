#pragma once
// Whether this run can keep the player's progress. The stores report every read or write that failed;
// the first problem of a run is kept, logged, and handed once to the listener (the app prints it on the
// terminal, the game shows a banner), and a headless run then ends with exit code 1.
//
//   engine::SaveHealth::Report("cannot save " + path.string() + ": No space left on device");
//   if (auto problem = engine::SaveHealth::Problem()) ...
//
// Main thread only.

#include <functional>
#include <optional>
#include <string>

namespace engine {

class SaveHealth final {
public:
    static void Report(std::string problem);
    // The first problem of the run; nullopt while every save has worked.
    static const std::optional<std::string>& Problem();
    // Told the first problem once, when it happens (or at once, if one was reported before).
    static void SetListener(std::function<void(const std::string&)> listener);
    // Forgets the problem and the listener (a new run; tests).
    static void Reset();
};

}  // namespace engine
