#pragma once
// Whether this run can keep the player's progress. The stores report every read or write that failed;
// the first problem of a run is kept, logged, and handed once to the listener (the app says it on the
// terminal and on screen), and the run then ends with exit code 1.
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
    enum class Reason {
        CannotWrite,  // the folder or a file cannot be written (read-only, full, not a folder)
        CannotRead,   // a save is there but cannot be read or set aside; it is kept and not written over
        InUse,        // another game holds the data folder
    };
    static void Report(std::string problem, Reason reason = Reason::CannotWrite);
    // The first problem of the run; nullopt while every save has worked.
    static const std::optional<std::string>& Problem();
    static Reason ProblemReason();
    // Told the first problem once, when it happens (or at once, if one was reported before).
    static void SetListener(std::function<void(const std::string&)> listener);
    // Forgets the problem and the listener (a new run; tests).
    static void Reset();
};

}  // namespace engine
